// Placeholder: to be written.
#include "canvas/colour_table.h"

namespace zantle {

std::optional<Rgb> ColourOfIndex(int) { return std::nullopt; }
Rgb DisplayColour(int) { return 0; }
std::optional<ColourIndex> IndexOfColour(Rgb) { return std::nullopt; }
QString ColourHelpText(int) { return {}; }
std::array<Rgb, kPaletteWidth * kPaletteHeight> PalettePicture() { return {}; }

}  // namespace zantle
