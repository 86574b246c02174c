// Runs the real zantle-cli on temporary files and builds the files it reads.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "core/card_image.h"
#include "tests/support/fixtures.h"

namespace zantle::testing {

struct CliRun {
  int Exit = -1;
  QString Out;
  QString Err;
};

// Runs `program` (the built zantle-cli unless told) with `args` and waits for it.
inline CliRun RunCli(const QStringList& args, const QString& program = ZANTLE_CLI) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(60000)) return {};
  CliRun run;
  run.Exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.Out = QString::fromUtf8(process.readAllStandardOutput());
  run.Err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// Runs the built zantle-cli with arguments given as the bytes the system passes on
// (QProcess would turn them into text first), standard input read from the file
// `in` and standard output written to the file `out` ("/dev/null" for none).
inline CliRun RunCliBytes(const QList<QByteArray>& args, const QString& in, const QString& out) {
  QTemporaryDir dir;
  const QByteArray errPath = QFile::encodeName(dir.filePath("stderr"));
  const QByteArray inPath = QFile::encodeName(in);
  const QByteArray outPath = QFile::encodeName(out);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath.constData(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  const QByteArray program = QFile::encodeName(QStringLiteral(ZANTLE_CLI));
  std::vector<char*> argv{const_cast<char*>(program.constData())};
  for (const QByteArray& a : args) argv.push_back(const_cast<char*>(a.constData()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  CliRun run;
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid) return run;
  run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  QFile err(dir.filePath("stderr"));
  if (err.open(QIODevice::ReadOnly)) run.Err = QString::fromUtf8(err.readAll());
  return run;
}

inline ::testing::AssertionResult Exited(const CliRun& run, int code) {
  if (run.Exit == code) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "exit " << run.Exit << ", wanted " << code << "\nstdout: " << run.Out.toStdString()
         << "\nstderr: " << run.Err.toStdString();
}

// A temporary folder for cards and pictures.
class Workspace {
 public:
  QString Path(const QString& name) const { return dir_.path() + "/" + name; }
  QString WriteCard(const QString& name, const CardBytes& card) const {
    WriteAll(Path(name), ToBytes(card));
    return Path(name);
  }
  QString WriteImage(const QString& name, const QImage& image) const {
    image.save(Path(name), "PNG");
    return Path(name);
  }
  QStringList Entries() const { return QDir(dir_.path()).entryList(QDir::Files); }

 private:
  QTemporaryDir dir_;
};

inline CardBytes CardOf(const QByteArray& bytes) {
  CardBytes card{};
  std::copy_n(bytes.begin(), std::min<qsizetype>(bytes.size(), kCardSize), card.begin());
  return card;
}

// A solid 32 * count x 32 picture of #RRGGBB `rgb` in `format`.
inline QImage SolidImage(int count, Rgb rgb, QImage::Format format = QImage::Format_RGB32) {
  QImage image(kSide * count, kSide, format);
  image.fill(QColor::fromRgb(0xFF000000u | rgb));
  return image;
}

}  // namespace zantle::testing
