// Press, move and release on the zoomed view, for the tool in CurrentTool. Cells are
// already cut down to whole units by the window layer and may lie outside 0-31.
#pragma once

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

// `button`: the one button pressed (kLeftButton, kRightButton, kMiddleButton).
// Ignored (no snapshot, PressAccepted false) while GET or SET is armed, when the
// status bar says so, and for a cell outside 0-31. An accepted press ends any gesture still in
// progress, pushes one undo snapshot and starts a new gesture for CurrentTool.
void CanvasPress(AppState& state, Shell& shell, Cell cell, unsigned button);
// `buttons`: every button held (0 for a plain hover move). A cell outside 0-31 is
// ignored entirely; otherwise the cursor readout comes first. Draws only for a
// gesture in progress; the left pen when the left button is among `buttons`.
// Freehand paints the cells of the line tool's line from the cell it painted last
// (DragEnd, which then follows) to this one, so the speed of the drag does not matter.
void CanvasMove(AppState& state, Shell& shell, Cell cell, unsigned buttons);
// `button`: the one button released; the cell may lie outside 0-31 (figures are
// clipped). Commits a shape only when `button` started the gesture in progress;
// any other release just refreshes the view.
void CanvasRelease(AppState& state, Shell& shell, Cell cell, unsigned button);
// Ends the gesture in progress without committing it: an open shape band is
// erased, the surface returns to copy mode with a transparent fill style, and the
// later moves and release of that gesture draw nothing. Does not refresh the view;
// callers that change the surface do (RedrawCanvas calls this first).
void CancelGesture(AppState& state);

}  // namespace zantle
