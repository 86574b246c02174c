// Placeholder: to be written.
#include "canvas/canvas_view.h"

namespace zantle {

void RedrawCanvas(AppState&, Shell& shell) { shell.RefreshView(); }
void RefreshView(Shell& shell) { shell.RefreshView(); }
void ReadBackCanvas(AppState&) {}
void ToggleGrid(AppState& state, Shell& shell) { state.GridOn = !state.GridOn; shell.RefreshView(); }

}  // namespace zantle
