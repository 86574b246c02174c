/*
 * Checks how a picture file of the whole arrow set is recognised by its size and then imported
 * into the eight slots. The size test walks a table of widths and heights. The import test builds
 * a three-times enlargement from known slot pictures, imports it with a Yes answer, and compares
 * each slot. It then changes one pixel and expects nothing to be written.
 */
#include "arrows/arrow_set_import.h"

#include <gtest/gtest.h>

#include "canvas/picture_paste.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_shell.h"

namespace zantle::testing {
namespace {

// In these cases 256 x 32 and its 2x and 32x enlargements pass. Off-by-one sizes, wrong aspect
// ratios, the 1.5x size 384 x 48 and the 33x size 8448 x 1056 are refused.
TEST(IsArrowSetSize, TakesTheSetAndItsWholeEnlargementsOnly) {
  const struct {
    int Width, Height;
    bool Set;
  } cases[] = {{256, 32, true},  {512, 64, true},  {8192, 1024, true}, {256, 33, false},
               {257, 32, false}, {256, 64, false}, {384, 48, false},   {8448, 1056, false},
               {32, 32, false},  {0, 0, false},    {128, 16, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsArrowSetSize(c.Width, c.Height), c.Set) << c.Width << " x " << c.Height;
  }
}

// The set enlarged three times: each slot takes its 32 x 32 part, exactly as a
// SET of it would leave the slot; a dot that is not one colour refuses it all.
TEST(ImportArrowSet, WritesEverySlotOrNone) {
  std::array<Picture, kSlots> arrows{};
  for (int slot = 0; slot < kSlots; ++slot) {
    for (int i = 0; i < kPixels; ++i)
      arrows[slot][i] = static_cast<ColourIndex>((i * 7 + slot) % 14);
  }
  constexpr int k = 3;
  // Here k = 3 gives a 768 x 96 image when kSlots is 8 and kSide is 32, as the eight thumbnail
  // repaints below expect.
  RgbaImage image{kSlots * kSide * k, kSide * k, {}};
  image.Pixels.resize(static_cast<std::size_t>(image.Width) * image.Height);
  for (int slot = 0; slot < kSlots; ++slot) {
    const RgbaImage one = RgbaOfPicture(arrows[slot]);
    for (int v = 0; v < image.Height; ++v) {
      for (int u = 0; u < kSide * k; ++u) {
        // Each k x k block copies one source pixel. For example, slot 0 at u = 5, v = 4 reads
        // source pixel (1, 1).
        image.Pixels[slot * kSide * k + u + image.Width * v] = one.Pixels[u / k + kSide * (v / k)];
      }
    }
  }
  auto state = MakeState();
  RecordingShell shell;
  const Picture canvas = PictureFromText("123");
  state->Canvas = canvas;
  shell.Answers = {Answer::Yes};
  ASSERT_TRUE(ImportArrowSet(*state, shell, image, "t"));
  for (int slot = 0; slot < kSlots; ++slot) {
    EXPECT_EQ(PictureToText(state->Arrows[slot]), PictureToText(arrows[slot])) << slot;
  }
  EXPECT_TRUE(state->Dirty);
  // All eight thumbnails are repainted, and the canvas and its undo history are left alone.
  EXPECT_EQ(shell.ThumbRepaints.size(), 8u);
  EXPECT_EQ(state->Canvas, canvas);
  EXPECT_EQ(state->UndoTop, -1);

  auto untouched = MakeState();
  image.Pixels[4] ^= 0x00FFFFFF;  // one pixel of the second dot (code 7) differs
  shell.Answers = {Answer::Yes};
  EXPECT_FALSE(ImportArrowSet(*untouched, shell, image, "t"));
  // The refusal is reported in a single message.
  EXPECT_EQ(shell.Messages.size(), 1u);
  EXPECT_FALSE(untouched->Dirty);
}

}  // namespace
}  // namespace zantle::testing
