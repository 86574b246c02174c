// Placeholder: to be written.
#include "arrows/arrow_slots.h"

namespace zantle {

void ArrowToCanvas(AppState&, int) {}
void CanvasToArrow(AppState&, int) {}
void DrawArrowThumb(AppState&, Shell&, int) {}
void DrawArrowList(AppState&, Shell&) {}
void EnterGetMode(AppState&, Shell&) {}
void EnterSetMode(AppState&, Shell&) {}
void ThumbDoubleClick(AppState&, Shell&, int) {}
void ThumbPress(AppState&, Shell&, int) {}
void ThumbRelease(AppState&, Shell&, int) {}

}  // namespace zantle
