/*
 * Checks the canvas view widget against a pixel model: each cell is drawn nine pixels square from
 * the actual-size surface, the grid adds navy lines every nine pixels, red centre lines and one
 * extra row and column, and symmetry axes paint pixels 143 and 144 magenta over all. Rendered
 * refreshes and then paints the widget into an image. Tests compare whole images, named pixels and
 * incremental refreshes against a fresh build, and check how mouse positions map to cells.
 */
#include "canvas/canvas_view.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <random>

#include "tests/support/fixtures.h"
#include "tests/support/recording_shell.h"
#include "ui/canvas_view_widget.h"

namespace zantle::testing {
namespace {

// A surface colour that differs at every pixel and from both grid colours.
Rgb SurfaceColour(int x, int y) {
  // For example, (31, 31) gives 0xF8F833; the 0x33 blue byte keeps every value apart from red
  // 0xFF0000 and navy 0x000080.
  return (x * 8) << 16 | (y * 8) << 8 | 0x33;
}

// What the view must show at (u, v): the symmetry axes over everything, then the
// grid's lines, then the stretched surface.
Rgb ExpectedView(const Surface& surface, int u, int v, bool grid, Symmetry axes = {}) {
  // The order of the checks is the drawing precedence: axes first, then grid lines, then the
  // surface.
  if ((axes.LeftRight && (u == 143 || u == 144)) || (axes.TopBottom && (v == 143 || v == 144))) {
    return 0xFF00FF;
  }
  // This is tested before the every-ninth rule because 144 is also a multiple of 9.
  if (grid && (u == 144 || v == 144)) return 0xFF0000;
  if (grid && (u % 9 == 0 || v % 9 == 0)) return 0x000080;
  // For example, u = 10 falls in cell 1.
  return surface.Pixels[PixelIndex(u / 9, v / 9)];
}

class CanvasViewTest : public ::testing::Test {
 protected:
  CanvasViewTest() : state(MakeState()), view(*state, shell, nullptr) {
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x)
        state->ActualSizeSurface.Pixels[PixelIndex(x, y)] = SurfaceColour(x, y);
    }
  }

  QImage Rendered() {
    view.Refresh();
    QImage image(view.size(), QImage::Format_RGB32);
    view.render(&image);
    return image;
  }

  // QImage::pixel returns ARGB, so the alpha byte is masked off to compare with an Rgb.
  Rgb At(const QImage& image, int u, int v) { return image.pixel(u, v) & 0xFFFFFF; }

  std::unique_ptr<AppState> state;
  RecordingShell shell;
  CanvasViewWidget view;
};

TEST_F(CanvasViewTest, EveryViewPixelWithAndWithoutGridAndAxes) {
  const Symmetry modes[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  // The final false checks that the view shrinks back and loses its lines after having had a grid.
  for (bool grid : {false, true, false}) {
    for (const Symmetry axes : modes) {
      state->GridOn = grid;
      state->DrawSymmetry = axes;
      const QImage image = Rendered();
      // The grid's closing line at 288 adds the extra row and column.
      const int size = grid ? 289 : 288;
      ASSERT_EQ(view.size(), QSize(size, size));
      ASSERT_EQ(image.size(), QSize(size, size));
      int wrong = 0;
      for (int v = 0; v < size; ++v) {
        for (int u = 0; u < size; ++u) {
          const Rgb want = ExpectedView(state->ActualSizeSurface, u, v, grid, axes);
          // Only the first five mismatches are printed, but wrong counts all of them.
          if (At(image, u, v) != want && ++wrong <= 5) {
            ADD_FAILURE() << "grid " << grid << " axes " << axes.LeftRight << axes.TopBottom << " ("
                          << u << ", " << v << ") " << std::hex << At(image, u, v) << " want "
                          << want;
          }
        }
      }
      EXPECT_EQ(wrong, 0);
    }
  }
}

// A refresh builds only the cells that changed; after any run of changes (patches of
// new colours, the grid or the symmetry modes switched now and then) the view is what
// a view built from scratch shows, axes included.
TEST_F(CanvasViewTest, RefreshAfterChangesShowsWhatAWholeBuildShows) {
  // The fixed seed keeps the run repeatable.
  std::mt19937 rng(20261213);
  const Symmetry modes[] = {{true, false}, {true, true}, {false, true}, {false, false}};
  view.Refresh();
  for (int step = 0; step < 120; ++step) {
    // The grid flips at steps 39, 79 and 119, and the symmetry mode changes at steps 5, 30, 55, 80
    // and 105, cycling through modes in order.
    if (step % 40 == 39) state->GridOn = !state->GridOn;
    if (step % 25 == 5) state->DrawSymmetry = modes[(step / 25) % 4];
    const int x0 = rng() % kSide, y0 = rng() % kSide;
    // Patches are up to six cells on a side, clipped at the last row and column.
    const int x1 = std::min<int>(kSide - 1, x0 + rng() % 6),
              y1 = std::min<int>(kSide - 1, y0 + rng() % 6);
    const Rgb colour = rng() & 0xFFFFFF;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) state->ActualSizeSurface.Pixels[PixelIndex(x, y)] = colour;
    }
    view.Refresh();
    // A widget freshly built from the same state is the reference.
    CanvasViewWidget whole(*state, shell, nullptr);
    ASSERT_TRUE(view.View() == whole.View()) << "step " << step;
  }
}

TEST_F(CanvasViewTest, NamedPixels) {
  QImage image = Rendered();
  EXPECT_EQ(At(image, 287, 287), SurfaceColour(31, 31));
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(At(image, i, 8 - i), SurfaceColour(0, 0));
  state->GridOn = true;
  image = Rendered();
  const struct {
    int u, v;
    Rgb colour;
  } grid[] = {{144, 200, 0xFF0000}, {144, 288, 0xFF0000}, {9, 10, 0x000080},
              {288, 5, 0x000080},   {288, 288, 0x000080}, {10, 10, SurfaceColour(1, 1)}};
  for (const auto& p : grid) EXPECT_EQ(At(image, p.u, p.v), p.colour) << p.u << "," << p.v;
}

TEST_F(CanvasViewTest, CodesWithoutEditorColourShowBlack) {
  // Codes 14 and 15 have no editor colour.
  state->Canvas[PixelIndex(5, 5)] = 14;
  state->Canvas[PixelIndex(6, 6)] = 15;
  RedrawCanvas(*state, shell);
  const QImage image = Rendered();
  EXPECT_EQ(At(image, 5 * 9 + 4, 5 * 9 + 4), 0x000000u);
  // With the grid off, (54, 62) lies inside cell 6.
  EXPECT_EQ(At(image, 6 * 9, 6 * 9 + 8), 0x000000u);
  EXPECT_EQ(At(image, 4 * 9, 4 * 9), kTransparentGreen);
}

TEST_F(CanvasViewTest, MouseCellsRoundTowardsMinusInfinity) {
  state->CurrentTool = kToolFreehand;
  state->PenColours = {3, 6};
  QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(40, 40));  // cell (4, 4)
  // -3 / 9 truncates to 0 but rounds down to -1, so cell (0, 4) must stay 0.
  QTest::mouseMove(&view, QPoint(-3, 40));                       // cell (-1, 4): ignored
  QTest::mouseMove(&view, QPoint(17, 40));                       // cell (1, 4)
  QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(17, 40));
  EXPECT_EQ(state->Canvas[PixelIndex(4, 4)], 3);
  EXPECT_EQ(state->Canvas[PixelIndex(0, 4)], 0);
  EXPECT_EQ(state->Canvas[PixelIndex(1, 4)], 3);

  // The right button draws with the second pen colour, 6.
  QTest::mousePress(&view, Qt::RightButton, {}, QPoint(22, 22));  // cell (2, 2)
  QTest::mouseMove(&view, QPoint(31, 22));                        // cell (3, 2), right held
  QTest::mouseRelease(&view, Qt::RightButton, {}, QPoint(31, 22));
  EXPECT_EQ(state->Canvas[PixelIndex(2, 2)], 6);
  EXPECT_EQ(state->Canvas[PixelIndex(3, 2)], 6);
}

}  // namespace
}  // namespace zantle::testing
