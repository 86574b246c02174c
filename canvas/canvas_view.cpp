#include "canvas/canvas_view.h"

#include "canvas/colour_table.h"
#include "canvas/drawing_tools.h"

namespace zantle {

void RedrawCanvas(AppState& state, Shell& shell) {
  CancelGesture(state);
  for (int i = 0; i < kPixels; ++i)
    state.ActualSizeSurface.Pixels[i] = kDisplayColours[state.Canvas[i]];
  RefreshView(shell);
}

void RefreshView(Shell& shell) {
  shell.RefreshView();
}

void ReadBackCanvas(AppState& state) {
  if (state.GestureOpen) CancelGesture(state);
  for (int i = 0; i < kPixels; ++i) {
    const std::optional<ColourIndex> code = IndexOfColour(state.ActualSizeSurface.Pixels[i]);
    state.Canvas[i] = code.value_or(0);
    // A colour without a code became 0: show it as 0, so the surface keeps
    // mirroring the canvas.
    if (!code) state.ActualSizeSurface.Pixels[i] = DisplayColour(0);
  }
}

void ToggleGrid(AppState& state, Shell& shell) {
  state.GridOn = !state.GridOn;
  RefreshView(shell);
}

}  // namespace zantle
