// Colours as the palette tables keep them: platform colour numbers, red in the
// low byte and blue in the third.
#pragma once

#include <cstdint>

#include "core/state.h"

namespace zantle {

// #RRGGBB number v -> platform colour R + 256 G + 65536 B (bits 24-31 of v dropped).
PlatformColour ToPlatformColour(std::int32_t v);
// Platform colour -> #RRGGBB, for drawing.
Rgb PlatformToRgb(PlatformColour c);

}  // namespace zantle
