#include "editor/card_on_disk.h"

#include <algorithm>
#include <optional>
#include <utility>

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
Words ContainerWords(ContainerKind kind) {
  switch (kind) {
    case ContainerKind::Raw:
      return EditorPhrase::RawContainer;
    case ContainerKind::DexDrive:
      return EditorPhrase::DexDriveContainer;
    case ContainerKind::Vgs:
      return EditorPhrase::VgsContainer;
    case ContainerKind::PspVita:
      break;
  }
  return EditorPhrase::PspVitaContainer;
}

CardOnDisk Conflict(Words why) {
  CardOnDisk disk;
  disk.Verdict = CardOnDisk::Verdict::Conflict;
  disk.Why = std::move(why);
  return disk;
}

// The paint save this document added (AddedSaveBlock) put into the file's card as
// read, as it was put into the document's, so that the file is judged as the save
// would leave it. Only where its block is still as it was when the card was
// opened, and no paint save has appeared meanwhile; else why not, for the
// question.
std::optional<Words> ReapplyAddedSave(const AppState& state, CardContainer& container,
                                      CardBytes& card) {
  const int block = state.AddedSaveBlock;
  if (FindPaintSave(card, state.PaintSignature) != -1) return EditorPhrase::OtherPaintSaveMade;
  if (FrameState(card, block) != state.AddedSaveFormerState) {
    return Words(EditorPhrase::AddedBlockTaken, {Words::Number(block)});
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
      return Conflict(EditorPhrase::FileGone);
    }
    return Conflict({EditorPhrase::FileUnreadable, {read.Error}});
  }
  if (state.AddedSaveBlock != 0) {
    std::optional<Words> why = ReapplyAddedSave(state, container, *card);
    if (why) return Conflict(std::move(*why));
  }
  if (container.Kind == state.Container.Kind && container.Header == state.Container.Header &&
      read.BytesRead == state.LastFileSize && *card == state.CardImage) {
    return {};
  }

  if (container.Kind != state.Container.Kind) {
    return Conflict({EditorPhrase::ContainerChanged,
                     {ContainerWords(state.Container.Kind), ContainerWords(container.Kind)}});
  }
  // A card cut short cannot take the arrows alone: what the file lacks is unknown.
  if (read.BytesRead < ContainerFileSize(container.Kind)) {
    return Conflict(
        {EditorPhrase::FileShort,
         {Words::Number(read.BytesRead), Words::Number(ContainerFileSize(container.Kind))}});
  }
  const int block = FindPaintSave(state.CardImage, state.PaintSignature);
  const int onDisk = FindPaintSave(*card, state.PaintSignature);
  if (block == -1) return Conflict({});  // the document has nothing to merge
  if (onDisk != -1 && onDisk != block) {
    return Conflict({EditorPhrase::PaintSaveMoved, {Words::Number(block), Words::Number(onDisk)}});
  }
  // A deleted save keeps its name: told apart from one that is gone.
  if (!SameFrameBytes(*card, state.CardImage, block, 0, kStateBytes)) {
    return Conflict(EditorPhrase::PaintSaveRewritten);
  }
  if (onDisk == -1) return Conflict(EditorPhrase::PaintSaveGone);
  if (!SameFrameBytes(*card, state.CardImage, block, kNameOffset, kNameBytes)) {
    return Conflict(EditorPhrase::PaintSaveRenamed);
  }

  CardOnDisk disk;
  disk.Verdict = CardOnDisk::Verdict::Mergeable;
  disk.Container = std::move(container);
  disk.Card = std::move(card);
  return disk;
}

}  // namespace zantle
