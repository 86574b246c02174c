/*
 * Opens a document from a memory card in a PC adapter and saves it back there. Each transfer fills
 * a Transfer inside Shell::RunInBackground: ReadCard connects and reads the whole card, and the
 * save connects again to write only the frames ChangedFrames finds. Opening replaces the
 * document's card, container, paths and adapter fields, and adds the template's paint save in
 * memory when the card has none. Saving first reads the card again and lets Judge decide whether
 * the document's arrows go onto the card as it is now, beside what changed, or only after the user
 * chooses to overwrite or to save a file instead.
 */
#include "editor/adapter_document.h"

#include <algorithm>
#include <memory>

#include "adapter/adapter_open.h"
#include "adapter/card_transfer.h"
#include "arrows/arrow_slots.h"
#include "canvas/canvas_changes.h"
#include "canvas/canvas_view.h"
#include "canvas/history.h"
#include "core/card_directory.h"
#include "core/card_file.h"
#include "core/card_image.h"
#include "editor/captions.h"
#include "editor/card_additions.h"
#include "editor/commands.h"
#include "editor/editor_phrases.h"

namespace zantle {
namespace {

// "MemCARDuino (/dev/ttyUSB0)".
QString AdapterName(const AdapterIdentity& who) {
  // The adapter's model, then its device in brackets; this text becomes the caption and the
  // adapter's name in messages.
  return QStringLiteral("%1 (%2)").arg(who.Model, who.Device);
}

// An error box whose first line is `what` and whose second line describes the fault for the
// device.
void ShowFault(Shell& shell, AdapterFault fault, const QString& device, const Words& what) {
  shell.ShowMessage(MessageIcon::Error, EditorPhrase::AdapterTitle,
                    {EditorPhrase::TwoLines, {what, DescribeFault(fault, device)}});
}

// What one background run brought back.
struct Transfer {
  AdapterFault Fault = AdapterFault::None;
  AdapterIdentity Who;
  // The card, kCardSize bytes, lives on the heap and moves with the Transfer when it is returned.
  std::unique_ptr<CardBytes> Card = std::make_unique<CardBytes>();
};

// Connects to `device` and reads the whole card, in the background.
Transfer ReadCard(Shell& shell, const QString& device, const Words& label) {
  Transfer t;
  // The work captures t by reference; RunInBackground returns only when the work has ended, so t
  // is complete on return.
  shell.RunInBackground(label, [&](const Shell::Progress& progress) {
    // When no adapter comes back, the read is skipped and t.Fault keeps what ConnectAdapter put
    // there.
    std::unique_ptr<CardAdapter> adapter = ConnectAdapter(device, t.Who, t.Fault);
    if (adapter) t.Fault = ReadWholeCard(*adapter, *t.Card, progress).Fault;
  });
  return t;
}

// How the card in the adapter stands against the document's card.
enum class CardStand { Unchanged, Mergeable, AddedSave, Conflict };

// Mergeable: the paint save is in the same block under the same directory frame,
// so the document's arrows can go into the card as it is now. AddedSave: the
// paint save this document added is not on the card yet and its block is still
// as it was at open, so it can go in beside whatever else changed.
CardStand Judge(const AppState& state, const CardBytes& now, int block) {
  // Byte for byte what the document holds: nothing was saved on the card in between.
  if (now == state.CardImage) return CardStand::Unchanged;
  // When `block` is the save this document added, the card must still show no paint save anywhere,
  // and that frame must keep the allocation state it had at open; otherwise something else took
  // the block.
  if (state.AddedSaveBlock != 0 && state.AddedSaveBlock == block) {
    const bool stillFree = FindPaintSave(now, state.PaintSignature) == -1 &&
                           FrameState(now, block) == state.AddedSaveFormerState;
    return stillFree ? CardStand::AddedSave : CardStand::Conflict;
  }
  // Otherwise the paint save must still be found in the same block; a moved or missing save is a
  // conflict.
  if (FindPaintSave(now, state.PaintSignature) != block) return CardStand::Conflict;
  // The frame for block b starts at b * kFrameSize, e.g. block 3 at byte 384; comparing all 128
  // bytes catches a save rewritten under different directory data.
  const auto frame = static_cast<std::ptrdiff_t>(block) * kFrameSize;
  const bool sameEntry = std::equal(now.begin() + frame, now.begin() + frame + kFrameSize,
                                    state.CardImage.begin() + frame);
  return sameEntry ? CardStand::Mergeable : CardStand::Conflict;
}

// True when the canvas equals one of the eight arrow pictures, so the canvas holds no drawing that
// the written card lacks.
bool CanvasIsInASlot(const AppState& state) {
  return std::find(state.Arrows.begin(), state.Arrows.end(), state.Canvas) != state.Arrows.end();
}

}  // namespace

// Stops when AskUnsavedWork says no or the adapter choice is cancelled; ChooseAdapter answers
// nothing by default, so a shell without an adapter list never gets further.
void CommandOpenAdapter(AppState& state, Shell& shell) {
  if (!AskUnsavedWork(state, shell)) return;
  const std::optional<QString> device = shell.ChooseAdapter();
  if (!device) return;
  OpenFromAdapter(state, shell, *device);
}

bool OpenFromAdapter(AppState& state, Shell& shell, const QString& device) {
  const Transfer read = ReadCard(shell, device, {EditorPhrase::ReadingCard, {device}});
  // A stop by the user is quiet: no message, and the document stays as it was.
  if (read.Fault == AdapterFault::Cancelled) return false;
  if (read.Fault != AdapterFault::None) {
    ShowFault(shell, read.Fault, device, {EditorPhrase::CannotReadCardIn, {device}});
    return false;
  }
  int block = FindPaintSave(*read.Card, state.PaintSignature);
  int added = 0;
  std::uint32_t formerState = 0;
  if (block == -1) {
    // A card without a paint save gets the same choice as a card file: the
    // template's paint save added in memory, a new paint, or nothing.
    const AddChoice choice = AskAddPaintSave(shell, *read.Card, AdapterName(read.Who));
    if (choice.Choice == AddChoice::Kind::Cancel) return false;
    // The adapter's card is dropped and NewPaint's result becomes this call's result.
    if (choice.Choice == AddChoice::Kind::NewPaint) return NewPaint(state, shell);
    auto blank = std::make_unique<CardBytes>();
    Words reason;
    // The template file in the program's folder supplies the paint save; AddPaintSave below copies
    // its block 1.
    if (!ReadTemplateCard(state.AppDir + QString::fromLatin1(kTemplateFileName), *blank, reason)) {
      shell.ShowMessage(MessageIcon::Error, EditorPhrase::ReadErrorTitle,
                        {EditorPhrase::BlankCardUnreadable, {reason}});
      return false;
    }
    // Read before AddPaintSave overwrites the frame, so that Judge can later tell whether the
    // block is still as it was at open.
    formerState = FrameState(*read.Card, choice.Block);
    // AddPaintSave notes its directory change in this local container, which is then dropped; the
    // document gets a fresh container below.
    CardContainer raw;
    AddPaintSave(*read.Card, raw, choice.Block, *blank, 1);
    // `added` is nonzero only here, since 0 means no added save; it later sets Dirty and guides
    // Judge.
    block = added = choice.Block;
  }
  // Taken before the paths are cleared: the undo step below is pushed only when a file or an
  // adapter document was open before.
  const bool titled = !state.CurrentPath.isEmpty() || !state.AdapterDevice.isEmpty();
  // The card goes in first, then the arrows are decoded from it, then slot 0 goes onto the canvas,
  // and MarkCanvasUnchanged makes that canvas the baseline.
  state.CardImage = *read.Card;
  state.Container = CardContainer{};
  DecodeArrows(state, block);
  ArrowToCanvas(state, 0);
  MarkCanvasUnchanged(state);
  state.CurrentArrow = 0;
  DrawArrowList(state, shell);
  RedrawCanvas(state, shell);
  if (titled) PushUndo(state, shell);
  // With no path the document counts as untitled, so a plain save reaches SaveToAdapter because
  // AdapterDevice is set.
  state.CurrentPath.clear();
  state.LastFilePath.clear();
  state.LastFileSize = 0;
  state.AdapterDevice = device;
  state.AdapterName = AdapterName(read.Who);
  state.AddedSaveBlock = added;
  state.AddedSaveFormerState = formerState;
  if (added != 0) state.Dirty = true;
  state.Caption = NamedCaption(state.AdapterName);
  shell.SetCaption(state.Caption);
  Words status(EditorPhrase::ReadFromAdapter, {state.AdapterName});
  // When a save was added, the status names its block after the read message.
  if (added != 0) {
    status =
        Words(EditorPhrase::Then, {status, {EditorPhrase::PaintSaveAdded, {Words::Number(added)}}});
  }
  shell.ShowStatus(status);
  return true;
}

SaveResult SaveToAdapter(AppState& state, Shell& shell) {
  const QString device = state.AdapterDevice;
  // The document's own paint save: the one added at open, or the one found on the card.
  const int block = FindPaintSave(state.CardImage, state.PaintSignature);
  // What the adapter should end up holding: the document's card, replaced by the card as read now
  // when the save merges.
  auto wanted = std::make_unique<CardBytes>(state.CardImage);
  bool merged = false;
  // The card is read again first: another console or program may have saved on
  // it since it was opened here.
  Transfer now = ReadCard(shell, device, {EditorPhrase::CheckingCard, {state.AdapterName}});
  if (now.Fault == AdapterFault::Cancelled) return SaveResult::Cancelled;
  if (now.Fault != AdapterFault::None) {
    ShowFault(shell, now.Fault, device, {EditorPhrase::CannotSaveToAdapter, {state.AdapterName}});
    return SaveResult::Failed;
  }
  switch (Judge(state, *now.Card, block)) {
    case CardStand::Unchanged:
      break;
    case CardStand::Mergeable:
      *wanted = *now.Card;
      merged = true;
      break;
    case CardStand::AddedSave:
      *wanted = *now.Card;
      // The whole paint save this document added is copied from the document's card into the same
      // block of the card as read now.
      CopyPaintSave(state.CardImage, block, *wanted, block);
      merged = true;
      break;
    case CardStand::Conflict: {
      Question question;
      question.Title = EditorPhrase::ChangedCardTitle;
      question.Text = Words(EditorPhrase::AdapterCardChanged, {state.AdapterName});
      question.WithCancel = true;
      // Cancel is the default, so an overwrite takes an explicit Yes.
      question.Default = Answer::Cancel;
      question.YesText = EditorPhrase::OverwriteSave;
      question.NoText = EditorPhrase::SaveUnderAnotherName;
      const Answer answer = shell.Ask(question);
      if (answer == Answer::Cancel) return SaveResult::Cancelled;
      if (answer == Answer::No) {
        // A file instead, through the save dialog.
        state.AdapterDevice.clear();
        const SaveResult saved = SavePaint(state, shell);
        if (saved != SaveResult::Saved) state.AdapterDevice = device;
        return saved;
      }
      // Yes falls through with `wanted` still the document's card, so the card's changes are
      // overwritten.
      break;
    }
  }
  // The arrows are encoded last, into whichever card was chosen, at the paint save's block.
  EncodeArrows(state.Arrows, block, *wanted);

  // Only the frames where the card as read now and the wanted card differ are written; their count
  // is shown in the status.
  const std::vector<int> frames = ChangedFrames(*now.Card, *wanted);
  WriteReport report;
  shell.RunInBackground(
      {EditorPhrase::WritingCard, {state.AdapterName}}, [&](const Shell::Progress& progress) {
        AdapterIdentity who;
        // A fresh connection for the write; when it fails, report.Fault keeps what ConnectAdapter
        // set, and when it succeeds WriteFrames replaces the whole report.
        std::unique_ptr<CardAdapter> adapter = ConnectAdapter(device, who, report.Fault);
        if (adapter) report = WriteFrames(*adapter, *wanted, frames, progress);
      });
  if (report.Fault != AdapterFault::None) {
    // Each part stays empty when it has nothing to report, and Lines leaves empty parts out; e.g.
    // a fault with no frame written shows no written line.
    Words written;
    Words halfWritten;
    Words left;
    if (!report.Written.empty()) {
      written = Words(EditorPhrase::FramesWritten, {FrameList(report.Written)});
    }
    if (report.FailedFrame >= 0) {
      halfWritten = Words(EditorPhrase::FrameMaybeHalf, {Words::Number(report.FailedFrame)});
    }
    if (!report.Left.empty()) left = Words(EditorPhrase::FramesLeft, {FrameList(report.Left)});
    const Words what = Words::Lines({{EditorPhrase::WriteStopped, {state.AdapterName}},
                                     written,
                                     halfWritten,
                                     left,
                                     EditorPhrase::SaveAgainForRest});
    // A stop by the user is a warning and a device fault an error; either way the document is left
    // as it was, still dirty, so a later save can write the rest.
    if (report.Fault == AdapterFault::Cancelled) {
      shell.ShowMessage(MessageIcon::Warning, EditorPhrase::AdapterTitle, what);
    } else {
      ShowFault(shell, report.Fault, device, what);
    }
    return SaveResult::Failed;
  }
  // Reached only when every frame was written: the document's card now matches the adapter, and
  // the added save counts as written.
  state.CardImage = *wanted;
  state.AddedSaveBlock = 0;
  state.Dirty = false;
  // The canvas baseline is reset only when the canvas matches a written slot; drawing not yet SET
  // stays unsaved work.
  if (CanvasIsInASlot(state)) MarkCanvasUnchanged(state);
  DrawSlotMarks(state, shell);
  state.Caption = NamedCaption(state.AdapterName);
  shell.SetCaption(state.Caption);
  // A merge puts a note first that only the arrows were written; otherwise that part is an empty
  // Words.
  shell.ShowStatus({EditorPhrase::Then,
                    {merged ? Words(EditorPhrase::OnlyArrowsWritten) : Words(),
                     {EditorPhrase::AdapterSaved,
                      {state.AdapterName, Words::Number(static_cast<qint64>(frames.size()))}}}});
  return SaveResult::Saved;
}

}  // namespace zantle
