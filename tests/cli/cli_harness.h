// Runs the real zantle-cli on temporary files and builds the files it reads.
#pragma once

#include <gtest/gtest.h>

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
