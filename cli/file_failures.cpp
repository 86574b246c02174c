/*
 * Turns a FileError into the two-language Failure that the commands print. Faults the program
 * finds by itself get a fixed reason with the bare path as detail. Any other fault falls back to
 * the system's text, put in parentheses after the path.
 */
#include "cli/file_failures.h"

namespace zantle::cli {

QString SystemReason(const FileError& error) {
  // A SystemError of 0 marks a refusal the program made itself, so there is no system text to
  // show.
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
    // Faults with no fixed reading wording here, such as NoSpace or NoFolder, drop through to the
    // generic reason below.
    default:
      break;
  }
  const QString reason = SystemReason(error);
  // When there is no system reason, the detail is the path alone rather than the path with empty
  // parentheses.
  return {"ファイルを読めません", "cannot read file",
          reason.isEmpty() ? path : path + " (" + reason + ")"};
}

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
      // NewFile tells the user whether the write was making a file, so that nothing was left
      // behind, or replacing one, so that the old file is kept.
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
  // A missing folder that the program noticed itself still gets the usual system wording, so that
  // the user sees why the write failed.
  const QString reason = error.Fault == FileFault::NoFolder && error.SystemError == 0
                             ? QStringLiteral("No such file or directory")
                             : SystemReason(error);
  const QString detail = reason.isEmpty() ? path : path + " (" + reason + ")";
  // A failed write of the card itself says "card", so it is not taken for a failed output file.
  if (what == WrittenFile::Card) return {"カードを書き込めません", "cannot write card", detail};
  return {"ファイルを書き込めません", "cannot write file", detail};
}

}  // namespace zantle::cli
