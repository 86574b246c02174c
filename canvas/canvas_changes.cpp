/*
 * Copies the canvas into its baseline, and compares the two to tell whether the canvas changed.
 */
#include "canvas/canvas_changes.h"

namespace zantle {

void MarkCanvasUnchanged(AppState& state) {
  state.CanvasBaseline = state.Canvas;
}

bool CanvasChanged(const AppState& state) {
  return state.Canvas != state.CanvasBaseline;
}

}  // namespace zantle
