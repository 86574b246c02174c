/*
 * Writes what the commands make, either to standard output for "-" or to a named file through
 * ReplaceFile. It also chooses the container a whole card is written in. WriteOutputFile tests for
 * "-" first, so the same-file guard and ReplaceFile only apply to named paths.
 */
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
  // A short write advances the pointer and writes again, and EINTR just retries. Any other errno
  // stops the loop and is kept for the report.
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
  // Only a regular file, as in `> out.png`, is synced; a failed fsync is reported like a failed
  // write.
  if (error == 0 && ::fstat(STDOUT_FILENO, &st) == 0 && S_ISREG(st.st_mode) &&
      ::fsync(STDOUT_FILENO) != 0) {
    error = errno;
  }
  if (error == 0) return std::nullopt;
  // The errno text goes in the detail, since standard output has no path to show.
  return Failure{"標準出力に書き込めません", "cannot write to standard output",
                 qt_error_string(error)};
}

}  // namespace

std::optional<Failure> WriteOutputFile(const QString& path, const QByteArray& bytes,
                                       const QString& cardPath) {
  if (path == kStandardStream) return WriteStandardOutput(bytes);
  // This guard comes after the "-" test, so it applies only to named files and keeps export or
  // convert from replacing the card it is reading.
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
  // --to wins over the extension: with --to gme and OUT "x.vgs", the card is written as gme.
  const std::optional<ContainerKind> named = to ? to : ContainerOfName(out);
  if (!named) {
    return Failure{"書き出す形式がわかりません。--to raw, gme, vgs のどれかを付けてください",
                   "cannot tell the container from OUT's name; give --to raw, gme or vgs", out};
  }
  // A kind that cannot be written is refused before `kind` is set, so the caller's value stays as
  // it was on failure.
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
