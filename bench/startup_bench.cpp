// The start-up rows: the probe (the editor's own start-up, see startup_probe.cpp) is
// launched as a child process again and again; each launch is timed from just before
// the spawn to the probe's report of the painted main window; the probe reports its
// own peak resident memory as it ends. (The child's ru_maxrss cannot serve: a
// spawned child inherits the parent's high-water mark, here that of the benchmark
// program.) The row's time is the median launch. "offscreen" runs on Qt's headless platform; "xcb"
// on a private Xvfb server that this row starts and stops (registered only when Xvfb is installed).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/fixtures.h"

extern char** environ;

namespace zantle::bench {
namespace {

constexpr char kPaintedLine[] = "zantle-probe: painted\n";
constexpr char kPeakPrefix[] = "zantle-probe: peak-kb ";
constexpr int kLaunches = 11;  // timed launches per row, after one untimed warm-up
constexpr int kTimeoutMs = 10000;

using Clock = std::chrono::steady_clock;

int MsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return std::max<int>(0, static_cast<int>(left.count()));
}

// Reads from `fd` into `text` until `stop(text)` holds, the writer closes, or the
// deadline passes. True when `stop` held.
template <typename Stop>
bool ReadUntil(int fd, std::string& text, Clock::time_point deadline, Stop stop) {
  char buffer[4096];
  while (!stop(text)) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, MsLeft(deadline)) <= 0) return false;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return stop(text);
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string dirs = path;
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string file = dirs.substr(start, end - start) + "/" + program;
    if (access(file.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// This process's environment with `overrides` ("NAME=value") put in place.
std::vector<std::string> Environment(const std::vector<std::string>& overrides) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    const bool replaced = std::any_of(
        overrides.begin(), overrides.end(),
        [&](const std::string& o) { return o.compare(0, name.size() + 1, name + "=") == 0; });
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), overrides.begin(), overrides.end());
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// A child process spawned with its stdout (and stderr, when asked) on a pipe, or on
// a given descriptor number. Ended by its own pid only.
class Child {
 public:
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { Stop(); }

  // `outputFd`: the child's descriptor that the pipe's write end becomes.
  bool Spawn(std::vector<std::string> argv, const std::vector<std::string>& overrides, int outputFd,
             bool withStderr, std::string* error) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
      *error = "pipe failed";
      return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], outputFd);
    if (outputFd != STDOUT_FILENO) {
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    if (withStderr) {
      posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    std::vector<std::string> env = Environment(overrides);
    std::vector<char*> args = Pointers(argv);
    std::vector<char*> envp = Pointers(env);
    const int rc = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
      close(fds[0]);
      pid_ = -1;
      *error = "cannot start " + argv[0] + ": " + std::strerror(rc);
      return false;
    }
    output_ = fds[0];
    return true;
  }

  int Output() const { return output_; }

  // Waits for the child to end on its own; its resource use then holds its peak.
  bool Wait(Clock::time_point deadline, rusage* usage) {
    while (pid_ > 0) {
      int status = 0;
      const pid_t done = wait4(pid_, &status, WNOHANG, usage);
      if (done == pid_) {
        pid_ = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
      }
      if (done < 0 || MsLeft(deadline) == 0) return false;
      usleep(1000);
    }
    return false;
  }

  void Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
      pid_ = -1;
    }
    if (output_ >= 0) {
      close(output_);
      output_ = -1;
    }
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
};

// A private X server for the xcb row, on the first free display number.
class XServer {
 public:
  bool Start(std::string* error) {
    constexpr int kDisplayFd = 3;
    if (!server_.Spawn({"/usr/bin/env", "Xvfb", "-displayfd", std::to_string(kDisplayFd), "-screen",
                        "0", "1024x768x24", "-nolisten", "tcp"},
                       {}, kDisplayFd, false, error)) {
      return false;
    }
    std::string text;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kTimeoutMs);
    if (!ReadUntil(server_.Output(), text, deadline,
                   [](const std::string& t) { return t.find('\n') != std::string::npos; })) {
      *error = "Xvfb did not report its display";
      return false;
    }
    display_ = text.substr(0, text.find('\n'));
    display_.insert(display_.begin(), ':');
    return true;
  }
  const std::string& Display() const { return display_; }

 private:
  Child server_;
  std::string display_;
};

struct Launch {
  double Seconds = 0;     // spawn to the painted line
  double CpuSeconds = 0;  // the probe's user + system time over its whole run
  double PeakMb = 0;
};

double Seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6;
}

// One start of the probe: time to the painted line, then its peak memory at exit.
bool LaunchProbe(const std::vector<std::string>& overrides, Launch* launch, std::string* error) {
  const std::string probe = (ProgramDir() + QStringLiteral("zantle_startup_probe")).toStdString();
  Child child;
  const auto start = Clock::now();
  if (!child.Spawn({probe}, overrides, STDOUT_FILENO, true, error)) return false;
  std::string text;
  const auto deadline = start + std::chrono::milliseconds(kTimeoutMs);
  const bool painted = ReadUntil(child.Output(), text, deadline, [](const std::string& t) {
    return t.find(kPaintedLine) != std::string::npos;
  });
  const auto paintedAt = Clock::now();
  if (!painted) {
    *error = "the probe reported no painted window: " + text.substr(0, 300);
    return false;
  }
  // The rest of the output, up to the child's end, holds the peak line.
  ReadUntil(child.Output(), text, deadline, [](const std::string&) { return false; });
  rusage usage{};
  if (!child.Wait(deadline, &usage)) {
    *error = "the probe did not end cleanly: " + text.substr(0, 300);
    return false;
  }
  const std::size_t peak = text.find(kPeakPrefix);
  if (peak == std::string::npos) {
    *error = "the probe reported no peak memory: " + text.substr(0, 300);
    return false;
  }
  const double peakKb = std::strtod(text.c_str() + peak + std::strlen(kPeakPrefix), nullptr);
  launch->Seconds = std::chrono::duration<double>(paintedAt - start).count();
  launch->CpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  launch->PeakMb = peakKb * 1024.0 / 1e6;
  return true;
}

void StartUpRow(benchmark::State& st, const std::string& platform) {
  // A state folder of its own, without a recovery folder in it: the probe starts
  // as a user's editor does after a clean end, and never meets a recovery file of
  // the desktop's (whose question would wait for an answer). An empty settings
  // folder too: the desktop's stored window scale must not change what is timed.
  QTemporaryDir stateHome;
  QTemporaryDir configHome;
  if (!stateHome.isValid() || !configHome.isValid()) {
    return st.SkipWithError("no temporary folder for XDG_STATE_HOME or XDG_CONFIG_HOME");
  }
  std::vector<std::string> overrides = {"QT_QPA_PLATFORM=" + platform,
                                        "XDG_STATE_HOME=" + stateHome.path().toStdString(),
                                        "XDG_CONFIG_HOME=" + configHome.path().toStdString()};
  XServer server;
  std::string error;
  if (platform == "xcb") {
    if (!server.Start(&error)) return st.SkipWithError(error.c_str());
    overrides.push_back("DISPLAY=" + server.Display());
  }
  std::vector<double> seconds;
  std::vector<double> cpu;
  double peak = 0;
  for (auto _ : st) {
    Launch launch;
    bool ok = LaunchProbe(overrides, &launch, &error);  // warm-up: caches, not timed
    for (int i = 0; ok && i < kLaunches; ++i) {
      ok = LaunchProbe(overrides, &launch, &error);
      if (!ok) break;
      seconds.push_back(launch.Seconds);
      cpu.push_back(launch.CpuSeconds);
      peak = std::max(peak, launch.PeakMb);
    }
    if (!ok) {
      st.SkipWithError(error.c_str());
      break;
    }
    std::sort(seconds.begin(), seconds.end());
    st.SetIterationTime(seconds[seconds.size() / 2]);
  }
  if (seconds.empty()) return;
  std::sort(cpu.begin(), cpu.end());
  st.counters["peak_MB"] = peak;
  st.counters["probe_cpu_ms"] = cpu[cpu.size() / 2] * 1e3;
  st.counters["fastest_ms"] = seconds.front() * 1e3;
  st.counters["slowest_ms"] = seconds.back() * 1e3;
}

// Registered at load time: each row is one iteration of kLaunches launches, never
// repeated, whatever the repetition flags say.
const bool kRegistered = [] {
  std::vector<std::string> platforms = {"offscreen"};
  if (OnPath("Xvfb")) platforms.push_back("xcb");
  for (const std::string& platform : platforms) {
    benchmark::RegisterBenchmark(("StartUp/" + platform).c_str(),
                                 [platform](benchmark::State& st) { StartUpRow(st, platform); })
        ->Iterations(1)
        ->Repetitions(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace zantle::bench
