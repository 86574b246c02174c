// The eight arrow slots, their thumbnails and the GET/SET transfer between a slot
// and the canvas. GET pushes an undo snapshot; SET sets Dirty and pushes none.
#pragma once

#include <QString>

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

// The eight slots' pictures, slot s at index s.
using ArrowSlots = std::array<Picture, kSlots>;

// Slot numbers outside 0-7 are ignored by every operation here.

// Canvas := slot. Paints nothing, pushes nothing, leaves Dirty alone.
void ArrowToCanvas(AppState& state, int slot);
// Slot := Canvas, then Dirty := true (even when nothing changed); the canvas is
// unchanged from then on (CanvasChanged). Paints nothing.
void CanvasToArrow(AppState& state, int slot);
// Asks the window to repaint the thumbnail of `slot` from Arrows.
void DrawArrowThumb(AppState& state, Shell& shell, int slot);
// Every thumbnail, then the slot marks.
void DrawArrowList(AppState& state, Shell& shell);

// The slots whose picture differs from the card image's (the card as last read or
// saved), bit s for slot s; 0 when the card holds no paint save. Reads the state
// only; costs one unpacking of the card's arrows.
unsigned SlotsDifferingFromCard(const AppState& state);
// The slots as the card image holds them (the card as last read or saved) into
// `onCard`; false, and `onCard` untouched, when the card holds no paint save.
bool SlotsOnCard(const AppState& state, ArrowSlots& onCard);
// Asks the window to mark the thumbnail of the slot the canvas came from
// (CurrentArrow) and each slot that differs from the card. Called after a GET, a
// SET, a save and whenever the whole list is drawn.
void DrawSlotMarks(const AppState& state, Shell& shell);

// Toolbox buttons 5 and 8, before the toolbox bookkeeping of SelectTool. Arming one
// mode while the other is armed first puts PreviousTool back into CurrentTool.
void EnterGetMode(AppState& state, Shell& shell);
void EnterSetMode(AppState& state, Shell& shell);

// Esc: disarms an armed GET or SET, hides the pick frame and says so in the status
// bar. The tool that was current before the mode comes back, as when the other
// mode is chosen; a drawing tool chosen while the mode was armed stays current.
// Nothing happens while neither mode is armed.
void CancelArmedMode(AppState& state, Shell& shell);

// Ctrl+1-8 (GET) and Alt+1-8 (SET, `set`): the transfer of `slot` that a click on
// its thumbnail makes in that mode, with the same marks and status text. A mode
// that is armed ends as that click would end it.
void TransferByKey(AppState& state, Shell& shell, int slot, bool set);

// Events of thumbnail `slot`; the button and the pointer position are not looked at.
// A double-click makes a GET whatever is armed. A press and release make a GET or
// SET only while a mode is armed; the release then disarms and returns CurrentTool
// to PreviousTool.
void ThumbDoubleClick(AppState& state, Shell& shell, int slot);
void ThumbPress(AppState& state, Shell& shell, int slot);
// `slot` is the thumbnail that took the press, wherever the pointer is now.
void ThumbRelease(AppState& state, Shell& shell, int slot);

}  // namespace zantle
