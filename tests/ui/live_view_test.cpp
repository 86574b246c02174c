// The live view and the game's colours on the canvas follow the canvas and the
// animation clock.
#include <QAction>
#include <QMenuBar>

#include "canvas/canvas_view.h"
#include "canvas/colour_table.h"
#include "canvas/drawing_tools.h"
#include "canvas/history.h"
#include "editor/view_settings.h"
#include "preview/palette_file.h"
#include "preview/preview_strip.h"
#include "tests/ui/window_fixture.h"
#include "ui/canvas_view_widget.h"
#include "ui/live_view_window.h"
#include "ui/picture_box.h"

namespace zantle::testing {
namespace {

class AnimationTest : public WindowTest {
 protected:
  AnimationTest() {
    state->AppDir = data_.Path();
    EXPECT_TRUE(LoadPalettes(*state, nullptr));
  }

  QAction* Action(const char* name) const {
    return window->menuBar()->findChild<QAction*>(QLatin1String(name));
  }

  // The colour of `code` in the row (0 top, 1 lower) that the present counter shows.
  Rgb GameColour(int row, int code) const {
    const int n = window->AnimationCounter();
    return FrameColours(*state, BandFrame(row == 0 ? TopBand(n) : LowerBand(n)))[code];
  }

  // Pixel (x, y) of the live view's rows in canvas cells: row 0 the top row.
  Rgb LiveViewPixel(int row, Cell cell) const {
    QWidget* bands = window->LiveView()->Bands();
    QImage image(bands->size(), QImage::Format_RGB32);
    bands->render(&image);
    const int zoom = window->LiveView()->Zoom();
    return image.pixel(zoom * cell.x, zoom * (kSide * row + cell.y)) & 0xFFFFFFu;
  }

  void Dot(Cell cell, ColourIndex code) {
    state->PenColours[0] = code;
    CanvasPress(*state, *window, cell, kLeftButton);
    CanvasRelease(*state, *window, cell, kLeftButton);
  }

  DataDir data_;
};

TEST_F(AnimationTest, LiveViewShowsEachChangeOfTheCanvasInItsNextFrame) {
  Action("mnuView_LiveView")->trigger();
  ASSERT_NE(window->LiveView(), nullptr);
  EXPECT_TRUE(window->LiveView()->isVisible());
  EXPECT_TRUE(Action("mnuView_LiveView")->isChecked());

  const Cell cell{5, 7};
  // Each step of the canvas, then the code the cell must show in the next frame.
  const std::pair<std::function<void()>, int> steps[] = {
      {[] {}, 0},
      {[&] { Dot(cell, 9); }, 9},
      {[&] { Dot(cell, 3); }, 3},
      {[&] { UndoCanvas(*state, *window); }, 9},
  };
  for (const auto& [step, code] : steps) {
    SCOPED_TRACE(code);
    step();
    window->AnimationTick();
    EXPECT_EQ(LiveViewPixel(0, cell), GameColour(0, code));
    EXPECT_EQ(LiveViewPixel(1, cell), GameColour(1, code));
  }

  window->LiveView()->close();
  EXPECT_EQ(window->LiveView(), nullptr);
  EXPECT_FALSE(Action("mnuView_LiveView")->isChecked());
}

TEST_F(AnimationTest, GameColoursAnimateTheCanvasAndPaletteButNotTheGrid) {
  const Cell cell{5, 7};
  Dot(cell, 9);
  ToggleGrid(*state, *window);
  const auto* view = Find<CanvasViewWidget>(QStringLiteral("picDraw"));
  const auto* palette = Find<PictureBox>(QStringLiteral("picPalette"));
  const auto cellPixel = [&] {
    return view->View().pixel(9 * cell.x + 4, 9 * cell.y + 4) & 0xFFFFFFu;
  };
  const auto gridPixel = [&] { return view->View().pixel(9 * cell.x, 9 * cell.y + 4) & 0xFFFFFFu; };
  // Code 9 is the third swatch of the bottom row.
  const auto swatchPixel = [&] { return palette->Image().pixel(2 * 16 + 8, 16 + 8) & 0xFFFFFFu; };
  const Rgb grid = gridPixel();

  Action("mnuView_GameColours")->trigger();
  EXPECT_TRUE(StoredGameColours());
  for (int tick = 0; tick < 3; ++tick) {
    SCOPED_TRACE(tick);
    EXPECT_EQ(cellPixel(), GameColour(1, 9));
    EXPECT_EQ(swatchPixel(), GameColour(1, 9));
    EXPECT_EQ(gridPixel(), grid);
    window->AnimationTick();
  }
  EXPECT_NE(GameColour(1, 9), DisplayColour(9));

  Action("mnuView_GameColours")->trigger();
  EXPECT_FALSE(StoredGameColours());
  EXPECT_EQ(cellPixel(), DisplayColour(9));
  EXPECT_EQ(swatchPixel(), DisplayColour(9));
}

}  // namespace
}  // namespace zantle::testing
