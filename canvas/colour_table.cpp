/*
 * Maps colour codes to editor colours through one fourteen-row table: a forward lookup, an
 * exact-match reverse search, a 256-entry display table built at compile time, help phrases, and
 * the palette picture, whose swatches run row by row.
 */
#include "canvas/colour_table.h"

#include "canvas/canvas_phrases.h"

namespace zantle {
namespace {

// The editor colours of codes 0-13 in order. The colours are pairwise distinct.
constexpr std::array<Rgb, 14> kTable{
    0x008600, 0x202020, 0x808080, 0xC0C0C0, 0xFFFFFF, 0xC87C28, 0xD88C28,
    0xE0AC38, 0xF0D448, 0xF0EC50, 0xF8FC70, 0xF0FC88, 0xE8FCA8, 0xE8FCC8,
};
// Codes below this have fixed help phrases, so kFixed holds exactly this many entries.
constexpr int kFirstRainbow = 5;

constexpr bool HasRow(int code) {
  return code >= 0 && code < static_cast<int>(kTable.size());
}

}  // namespace

std::optional<Rgb> ColourOfIndex(int code) {
  if (!HasRow(code)) return std::nullopt;
  return kTable[code];
}

constexpr std::array<Rgb, 256> kDisplayColours = [] {
  std::array<Rgb, 256> colours{};  // black where a code has no row
  for (int code = 0; code < static_cast<int>(kTable.size()); ++code) {
    colours[code] = kTable[code];
  }
  return colours;
}();

// A linear search over the 14 rows. The colours are distinct, so the first match is the only one;
// black (#000000), which no row holds, gives nothing.
std::optional<ColourIndex> IndexOfColour(Rgb colour) {
  for (int code = 0; code < static_cast<int>(kTable.size()); ++code) {
    if (kTable[code] == colour) return static_cast<ColourIndex>(code);
  }
  return std::nullopt;
}

Words ColourHelpText(int code) {
  static constexpr std::array<CanvasPhrase, kFirstRainbow> kFixed{
      CanvasPhrase::ColourClear, CanvasPhrase::ColourBlack, CanvasPhrase::ColourBlink1,
      CanvasPhrase::ColourBlink2, CanvasPhrase::ColourBlink3};
  if (!HasRow(code)) return {};
  if (code < kFirstRainbow) return kFixed[code];
  // Rainbow codes carry the code and its place: code 5 gives 5 and 1, code 13 gives 13 and 9.
  return {CanvasPhrase::ColourRainbow,
          {Words::Number(code), Words::Number(code - kFirstRainbow + 1)}};
}

std::array<Rgb, kPaletteWidth * kPaletteHeight> PalettePicture(
    const std::array<Rgb, 256>& colours) {
  std::array<Rgb, kPaletteWidth * kPaletteHeight> picture{};
  for (int y = 0; y < kPaletteHeight; ++y) {
    for (int x = 0; x < kPaletteWidth; ++x) {
      // Integer division picks the swatch: pixel (40, 20) lies in column 2, row 1, so it shows
      // code 9.
      picture[x + kPaletteWidth * y] =
          colours[PaletteSwatchCode(x / kPaletteSwatch, y / kPaletteSwatch)];
    }
  }
  return picture;
}

int PaletteSwatchCode(int column, int row) {
  constexpr int kColumns = kPaletteWidth / kPaletteSwatch;
  constexpr int kRows = kPaletteHeight / kPaletteSwatch;
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return -1;
  return row * kColumns + column;
}

}  // namespace zantle
