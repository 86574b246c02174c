#include "cli/card_input.h"

#include <memory>

#include "cli/input_file.h"
#include "core/card_file.h"

namespace zantle::cli {

std::optional<Failure> ReadCard(const QString& path, CardUse use, CardBytes& card) {
  auto buffer = std::make_unique<CardBytes>();
  const ReadOutcome read = ReadCardFile(path, *buffer);
  if (!read.Ok) return ReadFailure(path, {read.Fault, read.SystemError});
  const bool whole = read.BytesRead == kCardSize;
  if (use == CardUse::Rewrite && (!whole || read.Longer)) {
    // Rewriting a shorter or longer file as 131072 bytes would change bytes
    // outside the arrows (or cut off the rest of a larger image).
    const QString size = read.Longer
                             ? QStringLiteral("131072 バイトより長い / longer than 131072 bytes")
                             : QStringLiteral("%1 bytes").arg(read.BytesRead);
    return Failure{"カードイメージの大きさが 131072 バイトではありません",
                   "not a 131072-byte card image", path + " (" + size + ")"};
  }
  if (use == CardUse::Listing && !whole) {
    return Failure{"カードイメージより短いファイルです", "shorter than a card image",
                   QStringLiteral("%1 (%2 / 131072 bytes)").arg(path).arg(read.BytesRead)};
  }
  card = *buffer;
  return std::nullopt;
}

std::optional<Failure> LocatePaintSave(const CardBytes& card, const QString& path, int& block) {
  block = FindPaintSave(card, kPaintSignature);
  if (block < 1) {
    return Failure{"ペイントデータが見つかりませんでした。", "no paint save on this card", path};
  }
  return std::nullopt;
}

}  // namespace zantle::cli
