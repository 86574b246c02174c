// The commands that move a card or its paint save between files: convert,
// extract and insert.
#include "cli/card_input.h"
#include "cli/commands.h"
#include "cli/output_file.h"
#include "cli/single_save.h"
#include "core/card_container.h"
#include "core/card_directory.h"
#include "core/card_file.h"
#include "wording/wording.h"

namespace zantle::cli {
// Writes the card in the container chosen by --to or OUT's extension: the same
// header when it stays in its container, a new one otherwise. Never over CARD.
int RunConvert(const Request& request) {
  auto card = std::make_unique<CardBytes>();
  CardContainer container;
  ContainerKind kind = ContainerKind::Raw;
  std::optional<Failure> failure = TargetContainer(request.To, request.ImagePath, kind);
  if (!failure) failure = ReadCard(request.CardPath, CardUse::Read, container, *card);
  if (!failure) {
    const QByteArray bytes = WrapCard(ConvertContainer(container, kind, *card), *card);
    failure = WriteOutputFile(request.ImagePath, bytes, request.CardPath);
  }
  return Report(failure);
}

// Writes the paint save as a single save: ".mcs" or, without an extension, raw.
int RunExtract(const Request& request) {
  const std::optional<SaveFormat> format = SaveFormatOfName(request.ImagePath);
  if (!format) {
    return Report(Failure{"単体セーブの形式がわかりません。OUT は .mcs か拡張子なしにしてください",
                          "unknown single-save format: name OUT .mcs, or give it no extension "
                          "for a raw save",
                          request.ImagePath});
  }
  auto card = std::make_unique<CardBytes>();
  int block = 0;
  std::optional<Failure> failure = ReadCard(request.CardPath, CardUse::Read, *card);
  if (!failure) failure = LocatePaintSave(*card, request.CardPath, block);
  if (!failure) {
    failure =
        WriteOutputFile(request.ImagePath, MakeSingleSave(*card, block, *format), request.CardPath);
  }
  return Report(failure);
}

// Puts the paint save of a single save into the card, in the card's own
// container; without a save file, the template's paint save goes into the first
// free block of a card that has none. Every check is made before the card is
// written, so a refusal leaves it untouched; with --dry-run it is never written.
int RunInsert(const Request& request, const QString& appDir) {
  const bool fresh = request.ImagePath.isEmpty();
  auto card = std::make_unique<CardBytes>();
  auto templateCard = std::make_unique<CardBytes>();
  CardContainer container;
  PaintSave save;
  std::optional<Failure> failure = ReadCard(request.CardPath, CardUse::Rewrite, container, *card);
  if (!failure && fresh) {
    const QString path = appDir + QString::fromLatin1(kTemplateFileName);
    Words reason;
    if (ReadTemplateCard(path, *templateCard, reason)) {
      save.Block =
          QByteArray(reinterpret_cast<const char*>(templateCard->data() + kBlockSize), kBlockSize);
    } else {
      failure = Failure{"空のカードのひな形を読み込めません", "cannot read the empty-card template",
                        QStringLiteral("%1 (%2)").arg(path, Word(reason))};
    }
  } else if (!failure) {
    failure = ReadPaintSave(request.ImagePath, save);
  }
  Placement where;
  if (!failure) failure = PlacePaintSave(*card, request.CardPath, where);
  if (!failure && fresh && where.Replaces) {
    failure =
        Failure{"カードにはもうペイントデータがあります", "the card already holds a paint save",
                QStringLiteral("%1 (block %2)").arg(request.CardPath).arg(where.Block)};
  }
  if (failure) return Report(failure);

  const QString plan =
      where.Replaces ? QStringLiteral(
                           "ブロック / block %1: カードのペイントデータを置き換えます / replaces "
                           "the card's paint save\n")
                           .arg(where.Block)
                     : QStringLiteral(
                           "ブロック / block %1: 空きブロックに新しく入れます / goes into this "
                           "free block\n")
                           .arg(where.Block);
  if (request.DryRun) {
    PrintOut(plan + QStringLiteral("確認のみ、カードは書き換えていません / dry run, card not "
                                   "written\n"));
    return kExitOk;
  }
  const QByteArray before = WrapCard(container, *card);
  if (fresh) {
    CopyPaintSave(*templateCard, 1, *card, where.Block);
  } else {
    PutPaintSave(*card, where, save);
  }
  NoteDirectoryChange(container, *card, where.Block, !where.Replaces);
  const QByteArray after = WrapCard(container, *card);
  if (after == before) return kExitOk;
  const WriteOutcome written = WriteContainerFile(request.CardPath, container, *card);
  if (!written.Ok) {
    return Report(
        WriteFailure(request.CardPath, {written.Fault, written.SystemError}, WrittenFile::Card));
  }
  if (fresh) PrintOut(plan);
  return kExitOk;
}

}  // namespace zantle::cli
