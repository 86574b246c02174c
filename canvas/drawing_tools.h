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
// With `keepShape` (Shift held) the band of a line keeps to 0, 45 or 90 degrees and
// that of a rectangle stays square (ConstrainedEnd). The selection tool's gesture
// goes to selection.h.
void CanvasMove(AppState& state, Shell& shell, Cell cell, unsigned buttons, bool keepShape = false);
// `button`: the one button released; the cell may lie outside 0-31 (figures are
// clipped). Commits a shape only when `button` started the gesture in progress;
// any other release just refreshes the view.
// `keepShape` as for CanvasMove, for the committed shape.
void CanvasRelease(AppState& state, Shell& shell, Cell cell, unsigned button,
                   bool keepShape = false);
// Esc while a button is held: the gesture in progress is taken back whole. Its band
// disappears, the canvas is as before the press, and so is the history (the press's
// snapshot is dropped, the redo side it emptied comes back); the selection tool's
// gesture cancels the selection (CancelSelection). The moves and release of that
// gesture then do nothing. False when no gesture is in progress.
bool CancelDrawing(AppState& state, Shell& shell);
// The end point `b` of a figure of `tool` from `a` with Shift held: a line's end
// moves onto the nearest of the horizontal, vertical and diagonal lines through
// `a`; a rectangle's becomes the corner of the square whose side is the larger of
// the two distances. Circles are round already; other tools keep `b`.
Cell ConstrainedEnd(int tool, Cell a, Cell b);
// Ends the gesture in progress without committing it: an open shape band is
// erased, the surface returns to copy mode with a transparent fill style, and the
// later moves and release of that gesture draw nothing. Does not refresh the view;
// callers that change the surface do (RedrawCanvas calls this first).
void CancelGesture(AppState& state);

}  // namespace zantle
