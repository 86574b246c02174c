#include "cli/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>

#include "cli/input_file.h"
#include "core/card_container.h"
#include "core/file_access.h"

namespace zantle::cli {
namespace {

std::optional<Failure> WriteStandardOutput(const QByteArray& bytes) {
  if (::isatty(STDOUT_FILENO)) {
    return Failure{"標準出力が端末です。ファイルかパイプに送ってください",
                   "standard output is a terminal; redirect or pipe it",
                   {}};
  }
  const char* data = bytes.constData();
  qint64 left = bytes.size();
  int error = 0;
  while (left > 0 && error == 0) {
    const ssize_t n = ::write(STDOUT_FILENO, data, static_cast<size_t>(left));
    if (n < 0 && errno != EINTR) error = errno;
    if (n > 0) {
      data += n;
      left -= n;
    }
  }
  // A regular file behind standard output is synced like any written file; a
  // pipe or a terminal has nothing to sync.
  struct stat st {};
  if (error == 0 && ::fstat(STDOUT_FILENO, &st) == 0 && S_ISREG(st.st_mode) &&
      ::fsync(STDOUT_FILENO) != 0) {
    error = errno;
  }
  if (error == 0) return std::nullopt;
  return Failure{"標準出力に書き込めません", "cannot write to standard output",
                 qt_error_string(error)};
}

}  // namespace

Failure WriteFailure(const QString& path, const FileError& error, WrittenFile what) {
  switch (error.Fault) {
    case FileFault::Folder:
      return {"書き出し先がフォルダです", "the output is a folder", path};
    case FileFault::NotRegular:
      return {"書き出し先が通常のファイルではないので置き換えません",
              "not a regular file; it is not replaced", path};
    case FileFault::NoRights:
      return {"書き込む権限がありません", "no permission to write",
              path + " (" + SystemReason(error) + ")"};
    case FileFault::FolderLocked:
      return {"書き出し先のフォルダに書き込めません", "the output's folder is not writable",
              path + " (" + SystemReason(error) + ")"};
    case FileFault::NoSpace:
      if (error.NewFile) {
        return {"ディスクの空きが足りません。ファイルは作られていません",
                "no space left on the device; no file was made",
                path + " (" + SystemReason(error) + ")"};
      }
      return {"ディスクの空きが足りません。元のファイルはそのままです",
              "no space left on the device; the old file is kept",
              path + " (" + SystemReason(error) + ")"};
    default:
      break;
  }
  const QString reason = error.Fault == FileFault::NoFolder && error.SystemError == 0
                             ? QStringLiteral("No such file or directory")
                             : SystemReason(error);
  const QString detail = reason.isEmpty() ? path : path + " (" + reason + ")";
  if (what == WrittenFile::Card) return {"カードを書き込めません", "cannot write card", detail};
  return {"ファイルを書き込めません", "cannot write file", detail};
}

std::optional<Failure> WriteOutputFile(const QString& path, const QByteArray& bytes,
                                       const QString& cardPath) {
  if (path == kStandardStream) return WriteStandardOutput(bytes);
  if (SameFile(path, cardPath)) {
    return Failure{"書き出し先がカードのファイルと同じです", "the output would overwrite the card",
                   path};
  }
  const FileError error = ReplaceFile(path, bytes);
  if (error.Failed()) return WriteFailure(path, error);
  return std::nullopt;
}

std::optional<Failure> TargetContainer(std::optional<ContainerKind> to, const QString& out,
                                       ContainerKind& kind) {
  const std::optional<ContainerKind> named = to ? to : ContainerOfName(out);
  if (!named) {
    return Failure{"書き出す形式がわかりません。--to raw, gme, vgs のどれかを付けてください",
                   "cannot tell the container from OUT's name; give --to raw, gme or vgs", out};
  }
  if (!FactsOf(*named).Writable) {
    return Failure{
        "PSP・Vita の .vmp には書き出せません (本体の署名はこのプログラムでは作れません)",
        "cannot write a PSP/Vita .vmp: its signature can only be made with the "
        "console maker's key",
        out};
  }
  kind = *named;
  return std::nullopt;
}

}  // namespace zantle::cli
