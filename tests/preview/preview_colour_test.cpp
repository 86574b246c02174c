#include "preview/preview_colour.h"

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

namespace zantle {
namespace {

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
      EXPECT_EQ(row.expected[i], PreviewColour(*state, kFrames[i], row.code))
          << "code " << row.code << " frame " << kFrames[i];
    }
  }
}

// The flash codes are white for the first 3, 2 and 1 quarters of every beat of
// four animation frames, the semi-transparent rest for the others, and never white
// at the fixed frames.
TEST(PreviewColourTest, FlashCodesAreWhiteForTheirShareOfEveryBeat) {
  auto state = testing::MakeState();
  for (int k = 0; k < kPreviewEntries; ++k) state->PreviewTable[k] = 2000 + k;
  const PlatformColour white = 2004, rest = 2001;
  const char* const beats[] = {"WWWR", "WWRR", "WRRR"};  // codes 2, 3, 4 over frame mod 4
  for (int code = 2; code <= 4; ++code) {
    for (int frame = 0; frame < 48; ++frame) {
      const bool lit = beats[code - 2][frame % 4] == 'W';
      EXPECT_EQ(PreviewColour(*state, frame, code), lit ? white : rest)
          << "code " << code << " frame " << frame;
    }
    for (int frame : {50, 51}) EXPECT_EQ(PreviewColour(*state, frame, code), rest) << frame;
  }
}

}  // namespace
}  // namespace zantle
