// The eight arrow slots, their thumbnails and the GET/SET transfer between a slot
// and the canvas. GET pushes an undo snapshot; SET sets Dirty and pushes none.
#pragma once

#include "document/shell.h"
#include "document/state.h"

namespace zantle {

// Canvas := slot. Paints nothing, pushes nothing, leaves Dirty alone.
void ArrowToCanvas(AppState& state, int slot);
// Slot := Canvas, then Dirty := true. Paints nothing.
void CanvasToArrow(AppState& state, int slot);
void DrawArrowThumb(AppState& state, Shell& shell, int slot);
void DrawArrowList(AppState& state, Shell& shell);

// Toolbox buttons 5 and 8, before the toolbox bookkeeping of SelectTool.
void EnterGetMode(AppState& state, Shell& shell);
void EnterSetMode(AppState& state, Shell& shell);

// Events of thumbnail `slot`; the button and the pointer position are not looked at.
void ThumbDoubleClick(AppState& state, Shell& shell, int slot);
void ThumbPress(AppState& state, Shell& shell, int slot);
// `slot` is the thumbnail that took the press, wherever the pointer is now.
void ThumbRelease(AppState& state, Shell& shell, int slot);

}  // namespace zantle
