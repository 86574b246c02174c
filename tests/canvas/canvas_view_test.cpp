/*
 * Checks that RedrawCanvas paints the actual-size surface and the shell's view with each code's
 * display colour, that ReadBackCanvas turns the surface back into codes, and that toggling the
 * grid twice changes nothing but the grid flags. Each test builds its own state and a
 * RecordingShell whose Viewed points at that state.
 */
#include "canvas/canvas_view.h"

#include <gtest/gtest.h>

#include "tests/canvas/canvas_test_helpers.h"
#include "tests/support/recording_shell.h"

namespace zantle::testing {
namespace {

TEST(CanvasView, RedrawShowsCodesAndReadBackKeepsOnlyCodesWithAColour) {
  auto state = MakeState();
  RecordingShell shell;
  shell.Viewed = state.get();
  std::mt19937 rng(7);
  // Codes 0 to 15, so codes 14 and 15, which have no colour row and show black, are in the picture
  // too.
  const Picture before = RandomPicture(rng, 16);
  state->Canvas = before;

  RedrawCanvas(*state, shell);
  EXPECT_EQ(PixelsDiff(state->ActualSizeSurface.Pixels, Mirror(before)), "");
  ASSERT_TRUE(shell.ViewShows);
  EXPECT_EQ(PixelsDiff(*shell.ViewShows, Mirror(before)), "");

  ReadBackCanvas(*state);
  for (int i = 0; i < kPixels; ++i) {
    // Cells that held 14 or 15 show black, and black has no code, so read-back is expected to give
    // them code 0.
    const ColourIndex want = before[i] >= 14 ? 0 : before[i];
    ASSERT_EQ(state->Canvas[i], want) << "pixel " << i << " held " << int(before[i]);
  }
  EXPECT_EQ(PixelsDiff(state->ActualSizeSurface.Pixels, Mirror(state->Canvas)), "");
  // Read-back leaves the view as the redraw showed it.
  EXPECT_EQ(PixelsDiff(*shell.ViewShows, Mirror(before)), "");
}

TEST(CanvasView, ToggleGridTwiceLeavesCanvasAndSurfaceAlone) {
  auto state = MakeState();
  RecordingShell shell;
  shell.Viewed = state.get();
  state->Canvas = PictureFromText("1234\n5678\n\n\n..f");
  RedrawCanvas(*state, shell);
  const Pixels surface = state->ActualSizeSurface.Pixels;
  const Picture canvas = state->Canvas;

  // Each toggle flips GridOn and the shell's grid flag; neither may push an undo snapshot, as the
  // last check shows.
  ToggleGrid(*state, shell);
  EXPECT_TRUE(state->GridOn);
  EXPECT_TRUE(shell.ViewGrid);
  ToggleGrid(*state, shell);
  EXPECT_FALSE(state->GridOn);
  EXPECT_FALSE(shell.ViewGrid);
  ASSERT_TRUE(shell.ViewShows);
  EXPECT_EQ(PixelsDiff(*shell.ViewShows, surface), "");
  EXPECT_EQ(PixelsDiff(state->ActualSizeSurface.Pixels, surface), "");
  EXPECT_EQ(Text(state->Canvas), Text(canvas));
  EXPECT_TRUE(state->UndoStack.empty());
}

}  // namespace
}  // namespace zantle::testing
