// The two pens beyond the palette: taking a pen's code from the canvas (Ctrl and a
// press on the zoomed view), swapping the left and right pens (the X key) and
// stepping a pen through the codes from the keyboard.
#pragma once

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

// A press with Ctrl held on canvas cell `cell` (0-31) with `button`: the pen of
// that button (kLeftButton: pen 0, kRightButton: pen 1) takes the code under the
// pointer, its swatch shows it and the status bar names the colour. Codes 14 and
// 15, which no pen can hold, leave the pen as it was and the status bar says so.
// Paints nothing, takes no undo step, leaves any gesture and armed mode alone; a
// middle-button press or a cell outside the canvas does nothing. Returns whether
// the pen took the code.
bool PickPenColour(AppState& state, Shell& shell, Cell cell, unsigned button);

// The left and right pens change places; both swatches show their new codes and
// the status bar says so.
void SwapPens(AppState& state, Shell& shell);

// [ and ] (the left pen, `pen` 0) and Ctrl with them (the right pen, 1): the pen
// takes the code `step` places on among 0-13, wrapping round at either end; its
// swatch shows it and the status bar names the colour.
void StepPen(AppState& state, Shell& shell, int pen, int step);

}  // namespace zantle
