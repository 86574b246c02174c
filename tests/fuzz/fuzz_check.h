// Property checks inside the fuzz targets: a failed check prints the condition and
// aborts, which libFuzzer reports as a finding with the input that caused it.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace zantle::fuzzing {

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "\n*** property failed at %s:%d: %s\n", file, line, what);
  std::abort();
}

// A folder for the files of one fuzzing process, in memory where the system has
// /dev/shm, so that the file work of each run stays cheap.
inline QString ScratchDir() {
  // Never destroyed: the exit handler below still needs it.
  static const QString* const dir = [] {
    const QString base = QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    auto* path = new QString(
        base + QStringLiteral("/zantle-fuzz-%1/").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(*path);
    std::atexit([] { QDir(ScratchDir()).removeRecursively(); });
    return path;
  }();
  return *dir;
}

inline bool WriteBytes(const QString& path, const char* data, qint64 size) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(data, size) == size;
}

inline QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

}  // namespace zantle::fuzzing

#define FUZZ_REQUIRE(cond) \
  ((cond) ? static_cast<void>(0) : ::zantle::fuzzing::Fail(#cond, __FILE__, __LINE__))
