#include "cli/input_file.h"

#include <unistd.h>

#include <QFile>

namespace zantle::cli {
namespace {

Failure TooLarge(const QString& path) {
  return {"画像ファイルが大きすぎます", "picture file too large",
          QStringLiteral("%1 (%2 バイトまで / at most %2 bytes)").arg(path).arg(kMaxPictureFile)};
}

}  // namespace

QString SystemReason(const FileError& error) {
  return error.SystemError == 0 ? QString() : qt_error_string(error.SystemError);
}

Failure ReadFailure(const QString& path, const FileError& error) {
  switch (error.Fault) {
    case FileFault::Missing:
      return {"ファイルがありません", "no such file", path};
    case FileFault::Folder:
      return {"ファイルではなくフォルダです", "is a folder, not a file", path};
    case FileFault::NotRegular:
      return {"通常のファイルではありません (デバイスやパイプは読みません)",
              "not a regular file (devices and pipes are not read)", path};
    case FileFault::NoRights:
      return {"ファイルを読む権限がありません", "no permission to read the file", path};
    default:
      break;
  }
  const QString reason = SystemReason(error);
  return {"ファイルを読めません", "cannot read file",
          reason.isEmpty() ? path : path + " (" + reason + ")"};
}

std::optional<Failure> ReadPicture(const QString& path, QByteArray& bytes) {
  QFile file;
  FileError error;
  if (path == kStandardStream) {
    if (::isatty(STDIN_FILENO)) {
      return Failure{"標準入力が端末です。PNG をパイプかリダイレクトで渡してください",
                     "standard input is a terminal; pipe or redirect the PNG into it", path};
    }
    if (!file.open(STDIN_FILENO, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
      return Failure{"標準入力を読めません", "cannot read standard input", {}};
    }
  } else {
    error = OpenRegularFile(path, file);
    if (error.Failed()) return ReadFailure(path, error);
  }
  bool longer = false;
  error = ReadAtMost(file, kMaxPictureFile, bytes, longer);
  if (error.Failed()) return ReadFailure(path, error);
  if (longer) return TooLarge(path);
  return std::nullopt;
}

}  // namespace zantle::cli
