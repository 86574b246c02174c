#include "canvas/colour_table.h"

namespace zantle {
namespace {

struct ColourRow {
  Rgb Colour;
  const char* Help;
};

// Codes 0-13 in order. The colours are pairwise distinct.
constexpr std::array<ColourRow, 14> kTable{{
    {0x008600, "0:透明色 - 透明です。"},
    {0x202020, "1:黒色 - ずっと黒いままです。"},
    {0x808080, "2:点滅1 - 3/4拍の間白くなり、残りは半透明になります。"},
    {0xC0C0C0, "3:点滅2 - 2/4拍の間白くなり、残りは半透明になります。"},
    {0xFFFFFF, "4:点滅3 - 1/4拍の間白くなり、残りは半透明になります。"},
    {0xC87C28, "5:虹色1"},
    {0xD88C28, "6:虹色2"},
    {0xE0AC38, "7:虹色3"},
    {0xF0D448, "8:虹色4"},
    {0xF0EC50, "9:虹色5"},
    {0xF8FC70, "10:虹色6"},
    {0xF0FC88, "11:虹色7"},
    {0xE8FCA8, "12:虹色8"},
    {0xE8FCC8, "13:虹色9"},
}};

constexpr bool HasRow(int code) {
  return code >= 0 && code < static_cast<int>(kTable.size());
}

}  // namespace

std::optional<Rgb> ColourOfIndex(int code) {
  if (!HasRow(code)) return std::nullopt;
  return kTable[code].Colour;
}

constexpr std::array<Rgb, 256> kDisplayColours = [] {
  std::array<Rgb, 256> colours{};  // black where a code has no row
  for (int code = 0; code < static_cast<int>(kTable.size()); ++code) {
    colours[code] = kTable[code].Colour;
  }
  return colours;
}();

std::optional<ColourIndex> IndexOfColour(Rgb colour) {
  for (int code = 0; code < static_cast<int>(kTable.size()); ++code) {
    if (kTable[code].Colour == colour) return static_cast<ColourIndex>(code);
  }
  return std::nullopt;
}

QString ColourHelpText(int code) {
  if (!HasRow(code)) return {};
  return QString::fromUtf8(kTable[code].Help);
}

std::array<Rgb, kPaletteWidth * kPaletteHeight> PalettePicture(
    const std::array<Rgb, 256>& colours) {
  std::array<Rgb, kPaletteWidth * kPaletteHeight> picture{};
  for (int y = 0; y < kPaletteHeight; ++y) {
    for (int x = 0; x < kPaletteWidth; ++x) {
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
