/*
 * Reads the PIC argument into memory, either from standard input for "-" or from a regular file
 * opened through OpenRegularFile. The same size bound applies to both sources, and each fault
 * becomes a Failure.
 */
#include "cli/input_file.h"

#include <unistd.h>

#include <QFile>

#include "editor/image_files.h"

namespace zantle::cli {
namespace {

Failure TooLarge(const QString& path) {
  return {"画像ファイルが大きすぎます", "picture file too large",
          QStringLiteral("%1 (%2 バイトまで / at most %2 bytes)").arg(path).arg(kPictureFileLimit)};
}

}  // namespace

std::optional<Failure> ReadPicture(const QString& path, QByteArray& bytes) {
  QFile file;
  FileError error;
  if (path == kStandardStream) {
    // A terminal on standard input would leave the command waiting for typed bytes, so it is
    // refused at once.
    if (::isatty(STDIN_FILENO)) {
      return Failure{"標準入力が端末です。PNG をパイプかリダイレクトで渡してください",
                     "standard input is a terminal; pipe or redirect the PNG into it", path};
    }
    // DontCloseHandle leaves descriptor 0 open when the QFile goes away.
    if (!file.open(STDIN_FILENO, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
      return Failure{"標準入力を読めません", "cannot read standard input", {}};
    }
  } else {
    error = OpenRegularFile(path, file);
    if (error.Failed()) return ReadFailure(path, error);
  }
  bool tooLarge = false;
  // Going past the limit is not a read error: it sets tooLarge, so read faults are checked first.
  error = ReadBoundedPicture(file, bytes, tooLarge);
  if (error.Failed()) return ReadFailure(path, error);
  if (tooLarge) return TooLarge(path);
  return std::nullopt;
}

}  // namespace zantle::cli
