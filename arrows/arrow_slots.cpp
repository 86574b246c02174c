/*
 * Holds the GET and SET transfers between the canvas and the eight slots, and the armed-mode
 * handling driven by the toolbox, the thumbnails and the keys. These functions never leave GetMode
 * and SetMode both set. Arming one clears the other, and a release, a key transfer or Esc clears
 * both and puts PreviousTool back. The slot marks are recomputed on every call by unpacking the
 * card's arrows and comparing them with Arrows.
 */
#include "arrows/arrow_slots.h"

#include <memory>

#include "arrows/arrow_phrases.h"
#include "canvas/canvas_changes.h"
#include "canvas/canvas_view.h"
#include "canvas/history.h"
#include "canvas/selection.h"
#include "core/card_image.h"

namespace zantle {
namespace {

bool IsSlot(int slot) {
  return slot >= 0 && slot < kSlots;
}

// GET: the slot into the canvas, as one undo step.
void GetArrow(AppState& state, Shell& shell, int slot) {
  // The snapshot is taken before the canvas is overwritten, so an undo brings back what was on the
  // canvas.
  PushUndo(state, shell);
  state.CurrentArrow = slot;
  ArrowToCanvas(state, state.CurrentArrow);
  // The canvas that was just loaded counts as unchanged, since it matches the slot it came from.
  MarkCanvasUnchanged(state);
  RedrawCanvas(state, shell);
  DrawSlotMarks(state, shell);
}

// SET: the canvas into the slot; no undo step.
void SetArrow(AppState& state, Shell& shell, int slot) {
  CommitSelection(state, shell);
  state.CurrentArrow = slot;
  CanvasToArrow(state, state.CurrentArrow);
  DrawArrowThumb(state, shell, state.CurrentArrow);
  DrawSlotMarks(state, shell);
  shell.ShowStatus(Words(ArrowPhrase::SetDone, {Words::Slot(slot)}));
}

}  // namespace

void ArrowToCanvas(AppState& state, int slot) {
  if (!IsSlot(slot)) return;
  state.Canvas = state.Arrows[slot];
}

void CanvasToArrow(AppState& state, int slot) {
  if (!IsSlot(slot)) return;
  state.Arrows[slot] = state.Canvas;
  // Dirty is set even when the slot already held this picture, while DrawSlotMarks may still show
  // the slot as matching the card.
  state.Dirty = true;
  MarkCanvasUnchanged(state);
}

void DrawArrowThumb(AppState&, Shell& shell, int slot) {
  if (IsSlot(slot)) shell.RepaintThumb(slot);
}

void DrawArrowList(AppState& state, Shell& shell) {
  for (int slot = 0; slot < kSlots; ++slot) DrawArrowThumb(state, shell, slot);
  DrawSlotMarks(state, shell);
}

bool SlotsOnCard(const AppState& state, ArrowSlots& onCard) {
  const int block = FindPaintSave(state);
  // -1 means the card image holds no paint save.
  if (block == -1) return false;
  DecodeArrows(state.CardImage, block, onCard);
  return true;
}

unsigned SlotsDifferingFromCard(const AppState& state) {
  // The card's pictures are unpacked rather than the slots packed: both are exact
  // (codes 14 and 15 included), and this needs no copy of the card.
  auto onCard = std::make_unique<ArrowSlots>();
  if (!SlotsOnCard(state, *onCard)) return 0;
  unsigned differing = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    // For example, only slots 0 and 5 differing gives 0x21.
    if ((*onCard)[slot] != state.Arrows[slot]) differing |= 1u << slot;
  }
  return differing;
}

void DrawSlotMarks(const AppState& state, Shell& shell) {
  shell.ShowSlotMarks(state.CurrentArrow, SlotsDifferingFromCard(state));
}

void EnterGetMode(AppState& state, Shell& shell) {
  if (state.SetMode) {
    // Switching straight from SET to GET restores the tool from before SET, so that tool is not
    // lost.
    state.CurrentTool = state.PreviousTool;
    state.SetMode = false;
  }
  state.GetMode = true;
  shell.ShowStatus(ArrowPhrase::PickTarget);
}

void EnterSetMode(AppState& state, Shell& shell) {
  if (state.GetMode) {
    state.CurrentTool = state.PreviousTool;
    state.GetMode = false;
  }
  state.SetMode = true;
  shell.ShowStatus(ArrowPhrase::PickTarget);
}

void CancelArmedMode(AppState& state, Shell& shell) {
  if (!state.GetMode && !state.SetMode) return;
  const bool wasGet = state.GetMode;
  const auto isModeTool = [](int tool) { return tool == kToolGet || tool == kToolSet; };
  if (isModeTool(state.CurrentTool)) {
    // The mode's own button twice in a row leaves a mode tool as the previous one
    // too: freehand comes back then, so that the canvas draws again.
    state.CurrentTool = isModeTool(state.PreviousTool) ? kToolFreehand : state.PreviousTool;
  }
  state.GetMode = false;
  state.SetMode = false;
  // -1 hides the pick frame.
  shell.ShowPickFrame(-1);
  shell.MarkCurrentTool();
  shell.ShowStatus(wasGet ? ArrowPhrase::GetCancelled : ArrowPhrase::SetCancelled);
}

void ThumbDoubleClick(AppState& state, Shell& shell, int slot) {
  if (IsSlot(slot)) GetArrow(state, shell, slot);
}

void ThumbPress(AppState& state, Shell& shell, int slot) {
  if (!(state.GetMode || state.SetMode) || !IsSlot(slot)) return;
  // A press only shows the frame; the transfer waits for the release.
  shell.ShowPickFrame(slot);
}

void TransferByKey(AppState& state, Shell& shell, int slot, bool set) {
  if (!IsSlot(slot)) return;
  // An armed mode is ended as a release would end it, but the transfer that follows is the key's,
  // whatever mode was armed.
  if (state.GetMode || state.SetMode) {
    shell.ShowPickFrame(-1);
    state.CurrentTool = state.PreviousTool;
    state.GetMode = false;
    state.SetMode = false;
    shell.MarkCurrentTool();
  }
  if (set) {
    SetArrow(state, shell, slot);
  } else {
    GetArrow(state, shell, slot);
    // SetArrow reports itself. GET's status is added here, because a double-click GET shows none.
    shell.ShowStatus(Words(ArrowPhrase::GotDone, {Words::Slot(slot)}));
  }
}

void ThumbRelease(AppState& state, Shell& shell, int slot) {
  if (!(state.GetMode || state.SetMode) || !IsSlot(slot)) return;
  shell.ShowPickFrame(-1);
  // The armed mode picks GET or SET; the disarming below runs either way.
  if (state.GetMode) {
    GetArrow(state, shell, slot);
  } else {
    SetArrow(state, shell, slot);
  }
  state.CurrentTool = state.PreviousTool;
  shell.MarkCurrentTool();
  state.GetMode = false;
  state.SetMode = false;
}

}  // namespace zantle
