#include "cli/card_input.h"

#include <QFileInfo>

#include "core/card_file.h"

namespace zantle::cli {

Failure OpenFailure(const QString& path, const QString& reason) {
  const QFileInfo info(path);
  if (!info.exists()) return {"ファイルがありません", "no such file", path};
  if (info.isDir()) return {"ファイルではなくフォルダです", "is a folder, not a file", path};
  return {"ファイルを開けません", "cannot open file", path + " (" + reason + ")"};
}

std::optional<Failure> ReadCard(const QString& path, CardUse use, CardBytes& card) {
  const QFileInfo info(path);
  if (!info.exists() || info.isDir()) return OpenFailure(path, {});
  if (use == CardUse::Rewrite && info.size() != kCardSize) {
    // Rewriting a shorter or longer file as 131072 bytes would change bytes
    // outside the arrows (or cut off the rest of a larger image).
    return Failure{"カードイメージの大きさが 131072 バイトではありません",
                   "not a 131072-byte card image",
                   path + " (" + QString::number(info.size()) + " bytes)"};
  }
  const ReadOutcome read = ReadCardFile(path, card);
  if (!read.Ok) return OpenFailure(path, read.Error);
  return std::nullopt;
}

std::optional<Failure> LocatePaintSave(const CardBytes& card, const QString& path, int& block) {
  block = FindPaintSave(card, MakePaintSignature());
  if (block < 1) {
    return Failure{"ペイントデータが見つかりませんでした。", "no paint save on this card", path};
  }
  return std::nullopt;
}

}  // namespace zantle::cli
