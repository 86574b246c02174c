/*
 * Pins down the colour table: codes 0 to 13 each map to one colour and back again, every other
 * code shows black and has no help text, and the palette picture holds fourteen 16-by-16 swatches,
 * seven to a row.
 */
#include "canvas/colour_table.h"

#include <gtest/gtest.h>

#include "wording/wording.h"

namespace zantle {
namespace {

TEST(ColourTable, EveryCodeRoundTripsThroughItsColour) {
  for (int code = 0; code <= 13; ++code) {
    SCOPED_TRACE(code);
    const auto colour = ColourOfIndex(code);
    ASSERT_TRUE(colour.has_value());
    EXPECT_EQ(DisplayColour(code), *colour);
    // IndexOfColour must undo ColourOfIndex for every code that has a row.
    EXPECT_EQ(IndexOfColour(*colour), std::optional<ColourIndex>(code));
    EXPECT_TRUE(Word(ColourHelpText(code)).startsWith(QString::number(code) + ":"));
  }
  EXPECT_EQ(ColourOfIndex(0), std::optional<Rgb>(0x008600));
  EXPECT_EQ(ColourOfIndex(7), std::optional<Rgb>(0xE0AC38));
}

TEST(ColourTable, CodesWithoutARowShowBlackAndHaveNoText) {
  for (int code : {14, 15, 16, 255, -1}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(ColourOfIndex(code).has_value());
    EXPECT_EQ(DisplayColour(code), 0x000000u);
    EXPECT_TRUE(Word(ColourHelpText(code)).isEmpty());
  }
}

TEST(ColourTable, OnlyExactTableColoursHaveACode) {
  // Black is what codes without a row display, so it must not map back to any code.
  EXPECT_FALSE(IndexOfColour(0x000000).has_value());
  for (int code = 0; code <= 13; ++code) {
    for (int bit = 0; bit < 24; ++bit) {
      // Flipping any single one of the 24 bits of a table colour must give a colour with no code,
      // so only exact matches are looked up.
      const Rgb near = DisplayColour(code) ^ (1u << bit);
      EXPECT_FALSE(IndexOfColour(near).has_value()) << "code " << code << " bit " << bit;
    }
  }
}

TEST(ColourTable, HelpTextsAreExact) {
  const char* const texts[] = {
      "0:透明色 - 透明です。",
      "1:黒色 - ずっと黒いままです。",
      "2:点滅1 - 3/4拍の間白くなり、残りは半透明になります。",
      "3:点滅2 - 2/4拍の間白くなり、残りは半透明になります。",
      "4:点滅3 - 1/4拍の間白くなり、残りは半透明になります。",
      "5:虹色1",
      "6:虹色2",
      "7:虹色3",
      "8:虹色4",
      "9:虹色5",
      "10:虹色6",
      "11:虹色7",
      "12:虹色8",
      "13:虹色9",
  };
  for (int code = 0; code <= 13; ++code) {
    EXPECT_EQ(Word(ColourHelpText(code)), QString::fromUtf8(texts[code])) << "code " << code;
  }
}

TEST(ColourTable, PaletteHoldsFourteenSolidSwatches) {
  const auto palette = PalettePicture();
  auto at = [&](int x, int y) { return palette[x + kPaletteWidth * y]; };
  // The top-left pixel of code 1's swatch.
  EXPECT_EQ(at(16, 0), 0x202020u);
  // The top-left pixel of code 7's swatch, the same colour ColourOfIndex(7) gives above.
  EXPECT_EQ(at(0, 16), 0xE0AC38u);
  // The bottom-right pixel of code 13's swatch: left 16 * (13 % 7) = 96 and top 16, so x = 96 + 15
  // = 111 and y = 16 + 15 = 31.
  EXPECT_EQ(at(111, 31), 0xE8FCC8u);
  for (int code = 0; code <= 13; ++code) {
    // For example code 9 starts at left 16 * (9 % 7) = 32, top 16 * (9 / 7) = 16.
    const int left = 16 * (code % 7), top = 16 * (code / 7);
    for (int y = top; y < top + 16; ++y) {
      for (int x = left; x < left + 16; ++x) {
        ASSERT_EQ(at(x, y), DisplayColour(code)) << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace zantle
