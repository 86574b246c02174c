#include "editor/card_follow.h"

#include <QFileInfo>
#include <memory>

#include "arrows/arrow_slots.h"
#include "canvas/canvas_changes.h"
#include "core/card_file.h"
#include "core/card_image.h"
#include "editor/card_on_disk.h"
#include "editor/document_store.h"
#include "editor/editor_phrases.h"

namespace zantle {

namespace {

// Unsaved slot changes: slots that differ from the card's paint save, or a SET
// into a card that holds none. A paint save added to the card and not yet saved
// counts too: reading the file again would drop it.
bool HasUnsavedSlots(const AppState& state) {
  if (state.AddedSaveBlock != 0) return true;
  if (FindPaintSave(state) == -1) return state.Dirty;
  return SlotsDifferingFromCard(state) != 0;
}

// The file's card taken in place of the document's: its paint save's arrows into
// the slots, the thumbnails and slot marks redrawn, the canvas left alone. False,
// with nothing changed, when the file cannot be read or holds no paint save.
bool TakeCardInPlace(AppState& state, Shell& shell, const QString& path) {
  auto card = std::make_unique<CardBytes>();
  CardContainer container;
  const ContainerReadOutcome read = ReadContainerFile(path, container, *card);
  if (!read.Ok) return false;
  const int block = FindPaintSave(*card, state.PaintSignature);
  if (block == -1) return false;
  state.CardImage = *card;
  state.Container = std::move(container);
  state.LastFileSize = read.BytesRead;
  DecodeArrows(state, block);
  state.Dirty = false;
  DrawArrowList(state, shell);
  return true;
}

// The file changed under unsaved work: what the next save will do with it.
Words ChangedStatus(const QString& name, bool mergeable) {
  return {mergeable ? EditorPhrase::ChangedWillMerge : EditorPhrase::ChangedWillAsk, {name}};
}

}  // namespace

CardFollowed FollowCardFile(AppState& state, Shell& shell) {
  const QString path = state.CurrentPath;
  if (path.isEmpty()) return CardFollowed::Nothing;
  const QString name = QFileInfo(path).fileName();
  if (!QFileInfo::exists(path)) {
    state.CurrentPath.clear();
    shell.ShowStatus({EditorPhrase::CardFileGone, {name}});
    return CardFollowed::Gone;
  }
  const CardOnDisk disk = ExamineCardOnDisk(state, path);
  if (disk.Verdict == CardOnDisk::Verdict::Unchanged) return CardFollowed::Nothing;

  if (HasUnsavedSlots(state)) {
    shell.ShowStatus(ChangedStatus(name, disk.Verdict == CardOnDisk::Verdict::Mergeable));
    return CardFollowed::LeftToSave;
  }
  if (!TakeCardInPlace(state, shell, path)) {
    // Opening it would put a new paint in place of drawing that no slot has.
    if (CanvasChanged(state)) {
      shell.ShowStatus(ChangedStatus(name, false));
      return CardFollowed::LeftToSave;
    }
    LoadPaintFile(state, shell, path);
    return CardFollowed::Reopened;
  }
  shell.ShowStatus({EditorPhrase::CardReadAgain, {name}});
  return CardFollowed::ReadAgain;
}

}  // namespace zantle
