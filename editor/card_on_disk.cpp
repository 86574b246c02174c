#include "editor/card_on_disk.h"

#include <algorithm>

#include "core/card_container.h"
#include "core/card_directory.h"
#include "core/card_file.h"
#include "editor/editor_phrases.h"

namespace zantle {

namespace {

// Bytes of a directory frame that say which save a block holds: the allocation
// state (0-3) and the file name (10-29). The size and the link (4-9) follow from
// them for a one-block save, and byte 127 is their checksum.
constexpr int kStateBytes = 4;
constexpr int kNameOffset = 10;
constexpr int kNameBytes = 20;

bool SameFrameBytes(const CardBytes& a, const CardBytes& b, int frame, int offset, int count) {
  const int start = kFrameSize * frame + offset;
  return std::equal(a.begin() + start, a.begin() + start + count, b.begin() + start);
}

// A container as the question names it.
QString ContainerWords(ContainerKind kind) {
  switch (kind) {
    case ContainerKind::Raw:
      return QStringLiteral("ヘッダーのないカードイメージ");
    case ContainerKind::DexDrive:
      return QStringLiteral("DexDrive 形式");
    case ContainerKind::Vgs:
      return QStringLiteral("VGS 形式");
    case ContainerKind::PspVita:
      break;
  }
  return QStringLiteral("PSP・Vita 形式");
}

CardOnDisk Conflict(const Words& why) {
  CardOnDisk disk;
  disk.Verdict = CardOnDisk::Verdict::Conflict;
  disk.Why = why;
  return disk;
}

// The paint save this document added (AddedSaveBlock) put into the file's card as
// read, as it was put into the document's, so that the file is judged as the save
// would leave it. Only where its block is still as it was when the card was
// opened, and no paint save has appeared meanwhile; else why not, for the
// question.
QString ReapplyAddedSave(const AppState& state, CardContainer& container, CardBytes& card) {
  const int block = state.AddedSaveBlock;
  if (FindPaintSave(card, state.PaintSignature) != -1) {
    return QStringLiteral("ほかのプログラムがペイントデータを作っています。");
  }
  if (FrameState(card, block) != state.AddedSaveFormerState) {
    return QStringLiteral("ペイントデータを追加したブロック %1 が、ほかのセーブに使われています。")
        .arg(block);
  }
  CopyPaintSave(state.CardImage, block, card, block);
  NoteDirectoryChange(container, card, block, /*newSave=*/true);
  return {};
}

}  // namespace

CardOnDisk ExamineCardOnDisk(const AppState& state, const QString& path) {
  CardContainer container;
  auto card = std::make_unique<CardBytes>();
  const ContainerReadOutcome read = ReadContainerFile(path, container, *card);
  if (!read.Ok) {
    if (read.Fault == FileFault::Missing) {
      return Conflict(QStringLiteral("ファイルがなくなっています。"));
    }
    return Conflict(Words(EditorPhrase::CardUnreadable, {read.Error}));
  }
  if (state.AddedSaveBlock != 0) {
    const QString why = ReapplyAddedSave(state, container, *card);
    if (!why.isEmpty()) return Conflict(why);
  }
  if (container.Kind == state.Container.Kind && container.Header == state.Container.Header &&
      read.BytesRead == state.LastFileSize && *card == state.CardImage) {
    return {};
  }

  if (container.Kind != state.Container.Kind) {
    return Conflict(QStringLiteral("ファイルの形式が「%1」から「%2」に変わっています。")
                        .arg(ContainerWords(state.Container.Kind), ContainerWords(container.Kind)));
  }
  // A card cut short cannot take the arrows alone: what the file lacks is unknown.
  if (read.BytesRead < ContainerFileSize(container.Kind)) {
    return Conflict(QStringLiteral("ファイルが %1 バイトしかありません（カード 1 枚分は %2 "
                                   "バイトです）。")
                        .arg(read.BytesRead)
                        .arg(ContainerFileSize(container.Kind)));
  }
  const int block = FindPaintSave(state.CardImage, state.PaintSignature);
  const int onDisk = FindPaintSave(*card, state.PaintSignature);
  if (block == -1) return Conflict(QString());  // the document has nothing to merge
  if (onDisk != -1 && onDisk != block) {
    return Conflict(
        QStringLiteral("ペイントデータの場所がブロック %1 からブロック %2 に変わっています。")
            .arg(block)
            .arg(onDisk));
  }
  // A deleted save keeps its name: told apart from one that is gone.
  if (!SameFrameBytes(*card, state.CardImage, block, 0, kStateBytes)) {
    return Conflict(QStringLiteral("ペイントデータが削除されたか、書き換えられています。"));
  }
  if (onDisk == -1) return Conflict(QStringLiteral("ペイントデータがなくなっています。"));
  if (!SameFrameBytes(*card, state.CardImage, block, kNameOffset, kNameBytes)) {
    return Conflict(QStringLiteral("ペイントデータの名前が変わっています。"));
  }

  CardOnDisk disk;
  disk.Verdict = CardOnDisk::Verdict::Mergeable;
  disk.Container = std::move(container);
  disk.Card = std::move(card);
  return disk;
}

}  // namespace zantle
