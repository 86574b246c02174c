// Placeholder: to be written.
#include "canvas/surface.h"

namespace zantle {

void DrawPoint(Surface&, Cell, Rgb) {}
void DrawLine(Surface&, Cell, Cell, Rgb) {}
void DrawBoxOutline(Surface&, Cell, Cell, Rgb) {}
void DrawFilledBox(Surface&, Cell, Cell, Rgb) {}
void DrawCircle(Surface&, Cell, int, Rgb) {}

}  // namespace zantle
