/*
 * Tests the palette side of the preview: splitting palette files into lines, reading each line's
 * number, LoadPalettes filling the rainbow and preview tables from palette1.dat and palette2.dat,
 * and PreviewColour picking a table entry, or 0, for a colour code at an animation frame.
 * LoadPalettesTest points a fresh AppState at a DataDir, so each test starts from copies of the
 * shipped data files and overwrites only the ones it needs.
 */
#include "preview/palettes.h"

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

namespace zantle {
namespace {

// Only CR ends a line, alone or before LF; an LF without CR stays inside the line, and a final
// terminator adds no empty line, so "1\r\r\n2" gives "1", "", "2".
TEST(PaletteLinesTest, CrLfAndLoneCrEndLinesLoneLfDoesNot) {
  const struct {
    QByteArray text;
    std::vector<QByteArray> lines;
  } cases[] = {
      {"", {}},
      {"1\r\n2\r\n", {"1", "2"}},
      {"1\r2\r\n3", {"1", "2", "3"}},
      {"1\n2\r\n", {"1\n2"}},
      {"\r\n\r\n", {"", ""}},
      {"1\r\r\n2", {"1", "", "2"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.lines, SplitPaletteLines(c.text)) << c.text.toStdString();
}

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

TEST(PaletteNumberTest, ColourBytesAreSwappedAndTheTopByteDropped) {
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
    EXPECT_EQ(static_cast<Rgb>(c.v) & 0xFFFFFF, PlatformToRgb(ToPlatformColour(c.v)));
  }
}

class LoadPalettesTest : public ::testing::Test {
 protected:
  // SetUp runs after both members are built, so AppDir points at the temporary folder before any
  // test loads from it.
  void SetUp() override { state_->AppDir = data_.Path(); }
  testing::DataDir data_;
  std::unique_ptr<AppState> state_ = testing::MakeState();
};

TEST_F(LoadPalettesTest, ExtraLinesAreIgnored) {
  QByteArray rainbow;
  // Line k holds k << 16, red byte k in #RRGGBB order; after the byte swap, entry k reads back as
  // k (65536 becomes 1), and the lines past the table are ignored.
  for (int k = 0; k < 60; ++k) rainbow += QByteArray::number(k < 56 ? k << 16 : 0xFFFFFF) + "\r\n";
  ASSERT_TRUE(data_.Write("palette1.dat", rainbow));
  // Blue in #RRGGBB, 0xFF0000 once swapped, repeated over all 23 lines.
  ASSERT_TRUE(data_.Write("palette2.dat", QByteArray("&H0000FF\r\n").repeated(23)));
  QString error;
  ASSERT_TRUE(LoadPalettes(*state_, &error)) << error.toStdString();
  for (int k = 0; k < kRainbowEntries; ++k) EXPECT_EQ(k, state_->RainbowTable[k]);
  for (PlatformColour c : state_->PreviewTable) EXPECT_EQ(0xFF0000, c);
}

TEST_F(LoadPalettesTest, FailureNamesFileAndLineAndKeepsTheTables) {
  const struct {
    const char* file;
    QByteArray text;  // empty: the file is missing
    const char* mentions;
  } cases[] = {
      {"palette1.dat", {}, "palette1.dat"},
      {"palette2.dat", "1\r\n2\r\n", "3 行目"},
      {"palette1.dat", QByteArray("0\r\n").repeated(9) + "9e99\r\n", "10 行目"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mentions);
    testing::DataDir data;
    auto state = testing::MakeState();
    state->AppDir = data.Path();
    // Sevens mark the tables, so any entry written before the failure shows.
    state->PreviewTable.fill(7);
    state->RainbowTable.fill(7);
    if (c.text.isEmpty()) {
      // DataDir has already copied the file, so removing it is how this case makes it missing.
      ASSERT_TRUE(QFile::remove(data.File(c.file)));
    } else {
      ASSERT_TRUE(data.Write(c.file, c.text));
    }
    QString error;
    EXPECT_FALSE(LoadPalettes(*state, &error));
    EXPECT_TRUE(error.contains(c.file)) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.mentions))) << error.toStdString();
    // Both tables keep their old entries whichever file fails, so a failed load leaves nothing
    // half replaced.
    EXPECT_EQ(7, state->RainbowTable[0]);
    EXPECT_EQ(7, state->PreviewTable[22]);
  }
}

// PreviewColour over the frames around the animation's ends and the fixed frames,
// with table entries that name themselves: rainbow entry k is 1000 + k and preview
// entry k is 2000 + k.
TEST(PreviewColourTest, FollowsTheTables) {
  auto state = testing::MakeState();
  for (int k = 0; k < kRainbowEntries; ++k) state->RainbowTable[k] = 1000 + k;
  for (int k = 0; k < kPreviewEntries; ++k) state->PreviewTable[k] = 2000 + k;
  constexpr int kFrames[] = {0, 1, 2, 3, 47, 48, 49, 50, 51, 52};
  const struct {
    int code;
    int expected[std::size(kFrames)];
  } rows[] = {
      {0, {2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000}},
      {1, {2002, 2002, 2002, 2002, 2002, 2002, 2002, 2003, 2003, 2003}},
      {2, {2004, 2004, 2004, 2001, 2001, 2004, 2004, 2001, 2001, 2001}},
      {3, {2004, 2004, 2001, 2001, 2001, 2004, 2004, 2001, 2001, 2001}},
      {4, {2004, 2001, 2001, 2001, 2001, 2004, 2001, 2001, 2001, 2001}},
      {5, {1008, 1009, 1010, 1011, 1055, 0, 0, 2005, 2014, 0}},
      {9, {1004, 1005, 1006, 1007, 1051, 0, 0, 2009, 2018, 0}},
      {13, {1000, 1001, 1002, 1003, 1047, 0, 0, 2013, 2022, 0}},
      {14, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {15, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {255, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < std::size(kFrames); ++i) {
      // Read from the rows: codes 5 to 13 take rainbow entry 13 - code + frame in frames 0 to 47
      // (code 9 at frame 47 is 1051), 0 in frames 48, 49 and 52, and preview entries code and code
      // + 9 in frames 50 and 51; codes 14 and up are always 0.
      EXPECT_EQ(row.expected[i], PreviewColour(*state, kFrames[i], row.code))
          << "code " << row.code << " frame " << kFrames[i];
    }
  }
}

TEST(PreviewColourTest, FlashLimitCountsDown) {
  // Phase 0 allows 3, phase 3 allows 0.
  for (int phase = 0; phase < 4; ++phase) EXPECT_EQ(3 - phase, FlashLimit(phase));
}

}  // namespace
}  // namespace zantle
