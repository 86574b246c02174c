// Placeholder: to be written.
#include "canvas/drawing_tools.h"

namespace zantle {

void CanvasPress(AppState&, Shell&, Cell, unsigned) {}
void CanvasMove(AppState&, Shell&, Cell, unsigned) {}
void CanvasRelease(AppState&, Shell&, Cell, unsigned) {}
void CancelGesture(AppState&) {}

}  // namespace zantle
