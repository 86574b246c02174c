/*
 * Loads a card file through the container reader into a buffer of its own. It then refuses, in
 * this order: a container cut short, a failed read, a file shorter than the card, a longer file or
 * an unwritable container when rewriting, and a card without "MC". The caller's container and card
 * are assigned only after every check passes. It also finds the paint save's block and builds
 * container labels for messages.
 */
#include "cli/card_input.h"

#include <memory>

#include "cli/input_file.h"
#include "core/card_container.h"
#include "core/card_file.h"

namespace zantle::cli {

QString ContainerLabel(ContainerKind kind) {
  const ContainerFacts& facts = FactsOf(kind);
  QStringList extensions;
  for (const QString& e : facts.Extensions) extensions << QChar('.') + e;
  // Raw cards go by many names; the three most common stand for them all.
  if (kind == ContainerKind::Raw) {
    extensions = extensions.mid(0, 2) << QStringLiteral(".ps …");
  }
  return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(facts.Name),
                                       extensions.join(QStringLiteral(", ")));
}

std::optional<Failure> ReadCard(const QString& path, CardUse use, CardContainer& container,
                                CardBytes& card) {
  // The card is read into this separate buffer, so a refused file leaves the caller's card
  // unchanged.
  auto buffer = std::make_unique<CardBytes>();
  CardContainer found;
  const ContainerReadOutcome read = ReadContainerFile(path, found, *buffer);
  // Checked before Ok: a file with a container's magic but too few bytes is reported with its
  // container name and the byte counts.
  if (read.Cut) {
    return Failure{
        QStringLiteral("%1 形式のカードイメージが途中で切れています")
            .arg(QString::fromLatin1(FactsOf(read.Kind).Name)),
        QStringLiteral("%1 card image cut short").arg(QString::fromLatin1(FactsOf(read.Kind).Name)),
        QStringLiteral("%1 (%2 / %3 bytes)")
            .arg(path)
            .arg(read.BytesRead)
            .arg(ContainerFileSize(read.Kind))};
  }
  // Any other read fault is turned into a message by ReadFailure, along with the system error.
  if (!read.Ok) return ReadFailure(path, {read.Fault, read.SystemError});
  const qint64 size = ContainerFileSize(found.Kind);
  // A raw file is read up to the largest container; Longer then says nothing
  // about the card, the byte count does.
  const bool longer = read.Longer || read.BytesRead > size;
  // Too short for the container found, for example 100 of size bytes.
  if (read.BytesRead < size) {
    return Failure{"カードイメージより短いファイルです", "shorter than a card image",
                   QStringLiteral("%1 (%2 / %3 bytes)").arg(path).arg(read.BytesRead).arg(size)};
  }
  if (use == CardUse::Rewrite && longer) {
    // Writing the card back would cut off the rest of the file.
    return Failure{
        QStringLiteral("カードイメージの大きさが %1 バイトではありません").arg(size),
        QStringLiteral("not a %1-byte card image").arg(size),
        path + " (" + QStringLiteral("%1 バイトより長い / longer than %1 bytes").arg(size) + ")"};
  }
  // The card is checked after the container is taken off, so these are the card's own first two
  // bytes, not the file's.
  if ((*buffer)[0] != 'M' || (*buffer)[1] != 'C') {
    return Failure{"メモリーカードのイメージではありません (カードの先頭に MC がありません)",
                   "not a memory card image (no \"MC\" where the card begins)",
                   path + " (" + ContainerLabel(found.Kind) + ")"};
  }
  // Only Rewrite checks Writable; reading a PSP/Vita card is allowed.
  if (use == CardUse::Rewrite && !FactsOf(found.Kind).Writable) {
    return Failure{
        "PSP・Vita のカードには書き込めません "
        "(本体の署名が合わなくなり、本体が読み込まなくなります)",
        "a PSP/Vita card is not written: its signature would no longer match and the console "
        "would refuse it",
        path};
  }
  // Outputs are set only here, after every refusal above.
  container = std::move(found);
  card = *buffer;
  return std::nullopt;
}

std::optional<Failure> ReadCard(const QString& path, CardUse use, CardBytes& card) {
  CardContainer container;
  return ReadCard(path, use, container, card);
}

std::optional<Failure> LocatePaintSave(const CardBytes& card, const QString& path, int& block) {
  block = FindPaintSave(card, kPaintSignature);
  // FindPaintSave's result below 1 means no save; block 0 is the directory, so a paint save is in
  // 1-15.
  if (block < 1) {
    return Failure{"ペイントデータが見つかりませんでした。", "no paint save on this card", path};
  }
  return std::nullopt;
}

}  // namespace zantle::cli
