/*
 * Table-driven checks of ReadPaletteNumber, which reads one palette line as an optional 32-bit
 * value, and of the byte reordering between #RRGGBB and platform colours; each failing case prints
 * its input.
 */
#include "preview/palette_number.h"

#include <gtest/gtest.h>

#include "preview/platform_colour.h"
#include "tests/support/fixtures.h"

namespace zantle {
namespace {

// The rows fix the rules: spaces and tabs inside a number are skipped, text after it ends it, a
// line without digits is 0, halves round to even ("2.5" is 2, "3.5" is 4), "&H" values up to 32
// bits read as two's complement ("&HFFFFFFFF" is -1), and only values past that range give
// nullopt.
TEST(PaletteNumberTest, ReadsTheLeadingNumber) {
  const struct {
    const char* line;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"16711680", 16711680},
      {"&HFF0000", 16711680},
      {"&hff0000", 16711680},
      {" 16 711 680 ", 16711680},
      {"\t&H FF 00 00\n", 16711680},
      {"255", 255},
      {"255 blue", 255},
      {"255abc", 255},
      {"&H1G", 1},
      {"&H", 0},
      {"&", 0},
      {"blue", 0},
      {"", 0},
      {"-", 0},
      {".", 0},
      {"+12", 12},
      {"-1", -1},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"2.51", 3},
      {".5", 0},
      {"-.5", 0},
      {"5.", 5},
      {"5.e3", 5000},
      {"1.5e3", 1500},
      {"1E2", 100},
      {"25e-1", 2},
      {"7e", 7},
      {"7e+", 7},
      {"1e-999", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"1e10", std::nullopt},
      {"1e999", std::nullopt},
      {"&HFFFFFFFF", -1},
      {"&H0000000FF", 255},
      {"&H100000000", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value, ReadPaletteNumber(c.line)) << '"' << c.line << '"';
}

TEST(PlatformColourTest, ColourBytesAreSwappedAndTheTopByteDropped) {
  const struct {
    std::int32_t v;
    PlatformColour platform;
  } cases[] = {
      {0xFF0000, 0x0000FF},  // red
      {0x0000FF, 0xFF0000},  // blue
      {0x123456, 0x563412}, {-1, 0xFFFFFF}, {static_cast<std::int32_t>(0x80ABCDEF), 0xEFCDAB},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.platform, ToPlatformColour(c.v)) << std::hex << c.v;
    // Going back to RGB loses only the top byte: 0x80ABCDEF becomes platform 0xEFCDAB and returns
    // as 0xABCDEF.
    EXPECT_EQ(static_cast<Rgb>(c.v) & 0xFFFFFF, PlatformToRgb(ToPlatformColour(c.v)));
  }
}

}  // namespace
}  // namespace zantle
