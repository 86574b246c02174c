#include "preview/preview_strip.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "preview/platform_colour.h"
#include "preview/preview_colour.h"
#include "tests/preview/preview_fixture.h"
#include "tests/support/fixtures.h"

namespace zantle {
namespace {

using testing::FillFixtureArrows;
using testing::FillPreviewTables;
using testing::RgbOf;

constexpr Rgb kUnwritten = 0xFFFFFFFF;  // no #RRGGBB value has a top byte

class PreviewStripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillPreviewTables(*state_);
    FillFixtureArrows(*state_);
    BuildPreviewStrip(*state_, strip_.data());
  }

  Rgb At(int band, int arrow, int x, int y) const {
    return strip_[(kSide * arrow + x) + kStripWidth * (kBandHeight * band + y)];
  }

  // The one colour that `code` shows everywhere in `band`, or nothing when its
  // pixels disagree.
  std::optional<Rgb> ColourOfCode(int band, int code) const {
    std::optional<Rgb> seen;
    for (int a = 0; a < kSlots; ++a)
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
          if (state_->Arrows[a][PixelIndex(x, y)] != code) continue;
          const Rgb c = At(band, a, x, y);
          if (seen && *seen != c) return std::nullopt;
          seen = c;
        }
    return seen;
  }

  Rgb Preview(int entry) const { return RgbOf(state_->PreviewTable[entry]); }
  Rgb Rainbow(int entry) const { return RgbOf(state_->RainbowTable[entry]); }

  std::unique_ptr<AppState> state_ = testing::MakeState();
  std::vector<Rgb> strip_ = std::vector<Rgb>(kStripWidth * kStripHeight, kUnwritten);
};

TEST(PreviewStrip, BandFrames) {
  const struct {
    int band, frame;
  } cases[] = {{0, 50}, {1, 51}, {2, 0}, {3, 3}, {10, 24}, {17, 45}};
  for (const auto& c : cases) EXPECT_EQ(BandFrame(c.band), c.frame) << "band " << c.band;
}

// Every pixel of every band, including arrow placement, against the colour model.
TEST_F(PreviewStripTest, EveryPixelIsTheColourModelOfItsArrowPixel) {
  for (int b = 0; b < kBandCount; ++b)
    for (int a = 0; a < kSlots; ++a)
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
          const int code = state_->Arrows[a][PixelIndex(x, y)];
          const Rgb want = PlatformToRgb(PreviewColour(*state_, BandFrame(b), code));
          ASSERT_EQ(At(b, a, x, y), want)
              << "band " << b << " arrow " << a << " pixel " << x << "," << y;
        }
}

TEST_F(PreviewStripTest, FixedAndFirstAndLastAnimationBandsShowTheTableColours) {
  const struct {
    int band, code;
    Rgb want;
  } cases[] = {
      // clang-format off
      // Band 0, frame 50.
      {0, 0, Preview(0)}, {0, 1, Preview(3)}, {0, 2, Preview(1)}, {0, 4, Preview(1)},
      {0, 5, Preview(5)}, {0, 13, Preview(13)},
      // Band 1, frame 51.
      {1, 0, Preview(0)}, {1, 1, Preview(3)}, {1, 3, Preview(1)}, {1, 5, Preview(14)},
      {1, 13, Preview(22)},
      // Band 2, frame 0: flash phase 0 is white for all three flash codes.
      {2, 0, Preview(0)}, {2, 1, Preview(2)}, {2, 2, Preview(4)}, {2, 4, Preview(4)},
      {2, 5, Rainbow(8)}, {2, 13, Rainbow(0)},
      // Band 17, frame 45: flash phase 1 is white for codes 2 and 3.
      {17, 1, Preview(2)}, {17, 2, Preview(4)}, {17, 3, Preview(4)}, {17, 4, Preview(1)},
      {17, 5, Rainbow(53)}, {17, 13, Rainbow(45)},
      // clang-format on
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColourOfCode(c.band, c.code), c.want) << "band " << c.band << " code " << c.code;
  }
}

TEST_F(PreviewStripTest, CodesWithoutPreviewColourAreBlackInEveryBand) {
  for (int b = 0; b < kBandCount; ++b)
    for (int code : {14, 15}) EXPECT_EQ(ColourOfCode(b, code), Rgb{0}) << "band " << b;
}

// The lower row for counter n is band 2 + n; flash codes go white over n mod 4.
TEST_F(PreviewStripTest, FlashCodesFollowTheBeatInTheLowerRowBands) {
  const char* kWhite[] = {"WRWW", "WRRW", "WRRR"};  // codes 2, 3, 4 over n mod 4
  for (int n = 0; n < 16; ++n)
    for (int code = 2; code <= 4; ++code) {
      const bool white = kWhite[code - 2][n % 4] == 'W';
      EXPECT_EQ(ColourOfCode(2 + n, code), white ? Preview(4) : Preview(1))
          << "counter " << n << " code " << code;
    }
}

TEST(PreviewCounter, RunsZeroToFifteenAndWraps) {
  auto state = testing::MakeState();
  for (int expected : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1}) {
    AdvancePreviewCounter(*state);
    EXPECT_EQ(state->PreviewCounter, expected);
  }
}

}  // namespace
}  // namespace zantle
