#include "cli/output_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace zantle::cli {
namespace {

bool SameFile(const QString& a, const QString& b) {
  const QString ca = QFileInfo(a).canonicalFilePath();
  return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

}  // namespace

std::optional<Failure> WriteOutputFile(const QString& path, const QByteArray& bytes,
                                       const QString& card_path) {
  if (SameFile(path, card_path)) {
    return Failure{"書き出し先がカードのファイルと同じです", "the output would overwrite the card",
                   path};
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    return Failure{"ファイルを書き込めません", "cannot write file",
                   path + " (" + file.errorString() + ")"};
  }
  return std::nullopt;
}

}  // namespace zantle::cli
