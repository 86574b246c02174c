#include "canvas/canvas_view.h"

#include <gtest/gtest.h>

#include "tests/canvas/canvas_test_helpers.h"
#include "tests/support/recording_shell.h"

namespace zantle::testing {
namespace {

TEST(CanvasView, RedrawShowsCodesAndReadBackKeepsOnlyCodesWithAColour) {
  auto state = MakeState();
  RecordingShell shell;
  std::mt19937 rng(7);
  const Picture before = RandomPicture(rng, 16);
  state->Canvas = before;

  RedrawCanvas(*state, shell);
  EXPECT_EQ(PixelsDiff(state->ActualSizeSurface.Pixels, Mirror(before)), "");
  EXPECT_EQ(shell.Refreshes, 1);

  ReadBackCanvas(*state);
  for (int i = 0; i < kPixels; ++i) {
    const ColourIndex want = before[i] >= 14 ? 0 : before[i];
    ASSERT_EQ(state->Canvas[i], want) << "pixel " << i << " held " << int(before[i]);
  }
  EXPECT_EQ(PixelsDiff(state->ActualSizeSurface.Pixels, Mirror(state->Canvas)), "");
  EXPECT_EQ(shell.Refreshes, 1);  // read-back does not refresh
}

TEST(CanvasView, ToggleGridTwiceLeavesCanvasAndSurfaceAlone) {
  auto state = MakeState();
  RecordingShell shell;
  state->Canvas = PictureFromText("1234\n5678\n\n\n..f");
  RedrawCanvas(*state, shell);
  const Pixels surface = state->ActualSizeSurface.Pixels;
  const Picture canvas = state->Canvas;

  ToggleGrid(*state, shell);
  EXPECT_TRUE(state->GridOn);
  ToggleGrid(*state, shell);
  EXPECT_FALSE(state->GridOn);
  EXPECT_EQ(shell.Refreshes, 3);
  EXPECT_EQ(PixelsDiff(state->ActualSizeSurface.Pixels, surface), "");
  EXPECT_EQ(Text(state->Canvas), Text(canvas));
  EXPECT_TRUE(state->UndoStack.empty());
}

}  // namespace
}  // namespace zantle::testing
