// Keeping the canvas, the actual-size surface and the zoomed view in step:
// Canvas -> surface -> view for direct changes of the canvas, and surface -> Canvas
// only after a committed shape.
#pragma once

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

// Paints every canvas cell onto the surface in its display colour, then refreshes
// the view. The gesture in progress is ended first (CancelGesture): a shape band is
// not committed, and later moves and the release of that gesture draw nothing.
void RedrawCanvas(AppState& state, Shell& shell);
// Rebuilds the zoomed view from the surface (the window layer does the copies).
void RefreshView(Shell& shell);
// Canvas(x, y) := the code of surface pixel (x, y); a colour without a code gives 0,
// so codes 14 and 15 (shown black) become 0, and such surface pixels are repainted
// in the colour of code 0 so that the surface still mirrors the canvas. Does not
// refresh the view. An open shape band is erased first, so it is never read back.
void ReadBackCanvas(AppState& state);
// Shows or hides the grid (view 289 or 288 pixels square) and refreshes the view.
void ToggleGrid(AppState& state, Shell& shell);

}  // namespace zantle
