// Press, move and release on the zoomed view, for the tool in CurrentTool. Cells are
// already cut down to whole units by the window layer and may lie outside 0-31.
#pragma once

#include "document/shell.h"
#include "document/state.h"

namespace zantle {

// `button`: the one button pressed (kLeftButton, kRightButton, kMiddleButton).
void CanvasPress(AppState& state, Shell& shell, Cell cell, unsigned button);
// `buttons`: every button held (0 for a plain hover move).
void CanvasMove(AppState& state, Shell& shell, Cell cell, unsigned buttons);
// `button`: the one button released.
void CanvasRelease(AppState& state, Shell& shell, Cell cell, unsigned button);
// Ends an open shape gesture without committing it: its band is erased from the
// surface and the surface returns to copy mode. Nothing when no gesture is open.
void CancelGesture(AppState& state);

}  // namespace zantle
