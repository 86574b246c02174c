// Placeholder: to be written.
#include "canvas/flood_fill.h"

namespace zantle {

void FloodFill(AppState&, Shell&, int, int, ColourIndex) {}
void FillSpread(AppState&, int, int, ColourIndex) {}

}  // namespace zantle
