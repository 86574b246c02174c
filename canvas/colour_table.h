// The editor colour of each colour code, its inverse and its status-bar help text.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "core/state.h"
#include "core/words.h"

namespace zantle {

// Editor colour of codes 0-13; nothing for any other code.
std::optional<Rgb> ColourOfIndex(int code);
// What the screen shows for each byte value of a code: its editor colour, or black
// (#000000) for codes without one (14 and 15 from a card).
extern const std::array<Rgb, 256> kDisplayColours;
// The same for one code; a plain table lookup, cheap enough for every pixel.
inline Rgb DisplayColour(int code) {
  return code >= 0 && code < 256 ? kDisplayColours[code] : 0x000000;
}
// The code whose editor colour is exactly `colour`; nothing otherwise.
std::optional<ColourIndex> IndexOfColour(Rgb colour);
// Help text of codes 0-13 (canvas/canvas_phrases.h); empty for any other code.
Words ColourHelpText(int code);

// The 112 x 32 palette swatch picture: 7 x 2 swatches of 16 x 16, top row codes
// 0-6, bottom row 7-13. Pixel (x, y) at index x + 112 * y.
inline constexpr int kPaletteWidth = 112;
inline constexpr int kPaletteHeight = 32;
inline constexpr int kPaletteSwatch = 16;  // the side of one swatch, in pixels
// Each swatch is drawn in `colours` of its code: the editor colours, or another
// table such as the game's colours at one preview frame.
std::array<Rgb, kPaletteWidth * kPaletteHeight> PalettePicture(
    const std::array<Rgb, 256>& colours = kDisplayColours);
// The code of the swatch in `column` (0-6) and `row` (0-1) of the palette picture;
// -1 outside it.
int PaletteSwatchCode(int column, int row);

}  // namespace zantle
