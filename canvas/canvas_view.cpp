#include "canvas/canvas_view.h"

#include <array>

#include "canvas/colour_table.h"
#include "canvas/drawing_tools.h"

namespace zantle {

void RedrawCanvas(AppState& state, Shell& shell) {
  CancelGesture(state);
  // DisplayColour of every possible byte, looked up once: this runs after every
  // fill, transform, undo and redo.
  static const std::array<Rgb, 256> kDisplay = [] {
    std::array<Rgb, 256> colours{};
    for (int code = 0; code < 256; ++code) colours[code] = DisplayColour(code);
    return colours;
  }();
  for (int i = 0; i < kPixels; ++i) state.DrawTmp.Pixels[i] = kDisplay[state.Canvas[i]];
  RefreshView(shell);
}

void RefreshView(Shell& shell) {
  shell.RefreshView();
}

void ReadBackCanvas(AppState& state) {
  if (state.GestureOpen) CancelGesture(state);
  for (int i = 0; i < kPixels; ++i) {
    const std::optional<ColourIndex> code = IndexOfColour(state.DrawTmp.Pixels[i]);
    state.Canvas[i] = code.value_or(0);
    // A colour without a code became 0: show it as 0, so the surface keeps
    // mirroring the canvas.
    if (!code) state.DrawTmp.Pixels[i] = DisplayColour(0);
  }
}

void ToggleGrid(AppState& state, Shell& shell) {
  state.GridOn = !state.GridOn;
  RefreshView(shell);
}

}  // namespace zantle
