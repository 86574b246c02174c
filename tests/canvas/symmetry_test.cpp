#include "canvas/symmetry.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "canvas/canvas_view.h"
#include "canvas/drawing_tools.h"
#include "canvas/flood_fill.h"
#include "canvas/history.h"
#include "canvas/transforms.h"
#include "tests/canvas/canvas_test_helpers.h"
#include "tests/support/recording_shell.h"

namespace zantle::testing {
namespace {

constexpr Symmetry kLeftRight{true, false};
constexpr Symmetry kTopBottom{false, true};
constexpr Symmetry kFourFold{true, true};

struct NamedSymmetry {
  const char* name;
  Symmetry symmetry;
};
const NamedSymmetry kModes[] = {
    {"left-right", kLeftRight}, {"top-bottom", kTopBottom}, {"four-fold", kFourFold}};

// `picture` after the editor's own whole-canvas transform.
Picture Transformed(const Picture& picture, void (*transform)(AppState&, Shell&)) {
  auto state = MakeState();
  RecordingShell shell;
  state->Canvas = picture;
  transform(*state, shell);
  return state->Canvas;
}

// The mirror images of a set of cells (the cells holding a code other than 0 in
// `cells`) under `symmetry`, taken with the mirror transforms: the cells
// themselves, HFlip for left-right, VFlip for top-bottom, Rotate180 for both.
std::vector<Picture> Images(const Picture& cells, Symmetry symmetry) {
  std::vector<Picture> images{cells};
  if (symmetry.LeftRight) images.push_back(Transformed(cells, HFlip));
  if (symmetry.TopBottom) images.push_back(Transformed(cells, VFlip));
  if (symmetry.LeftRight && symmetry.TopBottom) images.push_back(Transformed(cells, Rotate180));
  return images;
}

// `start` with every cell of every image set to `code`.
Picture Painted(Picture start, const std::vector<Picture>& images, ColourIndex code) {
  for (const Picture& image : images) {
    for (int i = 0; i < kPixels; ++i) {
      if (image[i] != 0) start[i] = code;
    }
  }
  return start;
}

TEST(Symmetry, MirrorImagesOfACell) {
  struct Case {
    Cell cell;
    Symmetry symmetry;
    std::vector<Cell> want;
  };
  const Case cases[] = {
      {{3, 8}, {}, {{3, 8}}},
      {{3, 8}, kLeftRight, {{3, 8}, {28, 8}}},
      {{3, 8}, kTopBottom, {{3, 8}, {3, 23}}},
      {{3, 8}, kFourFold, {{3, 8}, {28, 8}, {3, 23}, {28, 23}}},
      // Beside the axes: column 15 and row 16 meet their images across them.
      {{15, 16}, kFourFold, {{15, 16}, {16, 16}, {15, 15}, {16, 15}}},
      {{0, 31}, kFourFold, {{0, 31}, {31, 31}, {0, 0}, {31, 0}}},
  };
  for (const Case& c : cases) {
    const MirrorImages images = MirrorImagesOf(c.cell, c.symmetry);
    EXPECT_EQ(std::vector<Cell>(images.begin(), images.end()), c.want)
        << c.cell.x << "," << c.cell.y;
  }
}

// A gesture: press, moves with the button held, release.
struct Gesture {
  const char* name;
  Cell press;
  std::vector<Cell> moves;
  Cell release;
};
const Gesture kGestures[] = {
    {"left half, even cells", {2, 4}, {{4, 6}, {6, 8}}, {6, 8}},
    {"odd cells beside both axes", {9, 15}, {{12, 12}, {15, 9}}, {15, 9}},
    {"across both axes", {13, 11}, {{16, 16}, {18, 20}}, {18, 20}},
    {"released outside the canvas", {21, 5}, {{28, 2}, {31, 0}}, {35, -4}},
};

constexpr int kDrawingTools[] = {kToolFreehand,  kToolLine,   kToolBox,
                                 kToolFilledBox, kToolCircle, kToolFilledCircle};
constexpr int kShapeTools[] = {kToolLine, kToolBox, kToolFilledBox, kToolCircle, kToolFilledCircle};

class SymmetricDrawing : public ::testing::Test {
 protected:
  // A fresh state with `canvas` on the surface, `tool` current and the modes set.
  std::unique_ptr<AppState> Started(const Picture& canvas, int tool, Symmetry symmetry) {
    auto state = MakeState();
    state->PenColours = {5, 9};
    state->Canvas = canvas;
    state->CurrentTool = tool;
    state->DrawSymmetry = symmetry;
    RedrawCanvas(*state, shell_);
    return state;
  }

  void Run(AppState& state, const Gesture& g) {
    CanvasPress(state, shell_, g.press, kLeftButton);
    for (Cell m : g.moves) CanvasMove(state, shell_, m, kLeftButton);
    CanvasRelease(state, shell_, g.release, kLeftButton);
  }

  RecordingShell shell_;
};

// With a mode on, one gesture of any tool paints the cells the same gesture paints
// without it and their mirror images: exactly the mirror transforms' images, with
// the pen, over whatever the canvas held; and it is one history step.
TEST_F(SymmetricDrawing, EachToolPaintsItsFigureAndTheMirrorImages) {
  std::mt19937 rng(19);
  for (int tool : kDrawingTools) {
    for (const Gesture& g : kGestures) {
      // The figure alone, on an empty canvas.
      auto alone = Started(Picture{}, tool, {});
      Run(*alone, g);
      const Picture figure = alone->Canvas;
      ASSERT_NE(Text(figure), Text(Picture{}));
      for (const auto& [name, symmetry] : kModes) {
        SCOPED_TRACE(::testing::Message() << "tool " << tool << ", " << g.name << ", " << name);
        const Picture start = RandomPicture(rng, 14);
        auto state = Started(start, tool, symmetry);
        Run(*state, g);
        EXPECT_EQ(Text(state->Canvas), Text(Painted(start, Images(figure, symmetry), 5)));
        EXPECT_EQ(PixelsDiff(state->ActualSizeSurface.Pixels, Mirror(state->Canvas)), "");
        EXPECT_EQ(state->ActualSizeSurface.Mode, DrawMode::Copy);
        ASSERT_EQ(state->UndoStack.size(), 1u);
        UndoCanvas(*state, shell_);
        EXPECT_EQ(Text(state->Canvas), Text(start));
      }
    }
  }
}

// A fast freehand drag is joined into a stroke without gaps, and so is each of its
// mirror images.
TEST_F(SymmetricDrawing, AFastFreehandStrokeIsJoinedInEveryImage) {
  auto state = Started(Picture{}, kToolFreehand, kFourFold);
  Run(*state, {"", {2, 5}, {{9, 5}}, {9, 5}});
  std::string row(kSide, '.');
  for (int x : {2, 3, 4, 5, 6, 7, 8, 9, 22, 23, 24, 25, 26, 27, 28, 29}) row[x] = '5';
  std::string rows(5, '\n');
  rows += row + "\n";
  rows += std::string(20, '\n');
  rows += row + "\n";
  EXPECT_EQ(Text(state->Canvas), Text(PictureFromText(rows.c_str())));
}

// During the drag the band shows the figure's band and its mirror images, each
// pixel inverted once even where a figure meets its image; the canvas is untouched.
TEST_F(SymmetricDrawing, TheBandShowsTheMirrorImagesInvertedOnce) {
  std::mt19937 rng(20);
  for (int tool : kShapeTools) {
    for (const Gesture& g : kGestures) {
      const Picture start = RandomPicture(rng, 14);
      auto alone = Started(start, tool, {});
      CanvasPress(*alone, shell_, g.press, kLeftButton);
      for (Cell m : g.moves) CanvasMove(*alone, shell_, m, kLeftButton);
      Picture band{};
      for (int i = 0; i < kPixels; ++i) {
        band[i] = alone->ActualSizeSurface.Pixels[i] != DisplayColour(start[i]) ? 1 : 0;
      }
      for (const auto& [name, symmetry] : kModes) {
        SCOPED_TRACE(::testing::Message() << "tool " << tool << ", " << g.name << ", " << name);
        auto state = Started(start, tool, symmetry);
        CanvasPress(*state, shell_, g.press, kLeftButton);
        for (Cell m : g.moves) CanvasMove(*state, shell_, m, kLeftButton);
        const Picture inverted = Painted(Picture{}, Images(band, symmetry), 1);
        Pixels want = Mirror(start);
        for (int i = 0; i < kPixels; ++i) {
          if (inverted[i] != 0) want[i] = ~want[i] & 0xFFFFFF;
        }
        EXPECT_EQ(PixelsDiff(state->ActualSizeSurface.Pixels, want), "");
        EXPECT_EQ(Text(state->Canvas), Text(start));
      }
    }
  }
}

// A filled circle whose pen differs from its fill colour: every outline keeps the
// pen where a mirror image's inside overlaps it, so the result is symmetric.
TEST_F(SymmetricDrawing, OverlappingFilledCirclesKeepTheirOutlines) {
  auto state = Started(Picture{}, kToolFilledCircle, kLeftRight);
  CanvasPress(*state, shell_, {13, 10}, kLeftButton);
  state->ActualSizeSurface.FillColour = DisplayColour(7);
  CanvasRelease(*state, shell_, {13, 15}, kLeftButton);
  EXPECT_EQ(Text(state->Canvas), Text(Transformed(state->Canvas, HFlip)));
  EXPECT_EQ(state->Canvas[PixelIndex(18, 10)], 5);  // left outline, right inside
  EXPECT_EQ(state->Canvas[PixelIndex(13, 10)], 5);  // left inside, right outline
  EXPECT_EQ(state->Canvas[PixelIndex(15, 10)], 7);  // inside both
}

// The gesture keeps the modes it was pressed with: switching them during the drag
// changes neither the band nor the result, and the release leaves no band behind.
TEST_F(SymmetricDrawing, SwitchingTheModeDuringADragWaitsForTheNextGesture) {
  const Gesture& g = kGestures[2];
  auto whole = Started(Picture{}, kToolBox, kFourFold);
  Run(*whole, g);

  auto state = Started(Picture{}, kToolBox, kFourFold);
  CanvasPress(*state, shell_, g.press, kLeftButton);
  CanvasMove(*state, shell_, g.moves[0], kLeftButton);
  SetDrawSymmetry(*state, shell_, {});
  CanvasMove(*state, shell_, g.moves[1], kLeftButton);
  CanvasRelease(*state, shell_, g.release, kLeftButton);
  EXPECT_EQ(Text(state->Canvas), Text(whole->Canvas));
  EXPECT_EQ(PixelsDiff(state->ActualSizeSurface.Pixels, Mirror(state->Canvas)), "");

  // The next gesture draws without symmetry.
  Run(*state, {"", {2, 2}, {}, {4, 2}});
  EXPECT_EQ(state->Canvas[PixelIndex(3, 2)], 5);
  EXPECT_EQ(state->Canvas[PixelIndex(28, 2)], 0);
}

TEST_F(SymmetricDrawing, SwitchingTheModeRefreshesTheViewOnly) {
  const Picture start = PictureFromText("12\n34");
  auto state = Started(start, kToolFreehand, {});
  const int refreshes = shell_.Refreshes;
  SetDrawSymmetry(*state, shell_, kTopBottom);
  EXPECT_EQ(state->DrawSymmetry, kTopBottom);
  EXPECT_EQ(shell_.Refreshes, refreshes + 1);
  EXPECT_EQ(Text(state->Canvas), Text(start));
  EXPECT_EQ(PixelsDiff(state->ActualSizeSurface.Pixels, Mirror(start)), "");
  EXPECT_TRUE(state->UndoStack.empty());
}

// Fill under symmetry: each mirror image of the pressed cell is a seed of its own
// and fills its own region by the fill's neighbour rule, from its own cell's code,
// on the canvas as it was before the fill.
struct SymmetricFillCase {
  const char* name;
  std::string before;
  Cell press;
  Symmetry symmetry;
  std::string after;
};

// 32 rows with `code` in the given columns and '.' elsewhere.
std::string Columns(std::initializer_list<int> columns, char code) {
  std::string row(kSide, '.');
  for (int x : columns) row[x] = code;
  std::string rows;
  for (int y = 0; y < kSide; ++y) rows += row + "\n";
  return rows;
}

TEST(SymmetricFill, EachSeedFillsItsOwnRegion) {
  const std::string lone =
      "\n\n\n"
      "...3........................3...\n"
      "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
      "...3........................3...\n";
  const SymmetricFillCase cases[] = {
      {"the mirrored seed's region has a code of its own",
       "\n"
       ".333.........................77.\n"
       ".3.3.........................7..\n"
       ".333........................777.\n",
       {2, 1},
       kLeftRight,
       "\n"
       ".555.........................55.\n"
       ".5.5.........................5..\n"
       ".555........................555.\n"},
      {"seeds in one region across the axis fill it once",
       "\n\n"
       "..............3333..............\n"
       "..............3333..............\n",
       {14, 2},
       kLeftRight,
       "\n\n"
       "..............5555..............\n"
       "..............5555..............\n"},
      {"a seed on the left edge and its image on the right edge each fill their edge",
       Columns({}, '.'),
       {0, 10},
       kLeftRight,
       Columns({0, 31}, '5')},
      {"top-bottom images of an edge seed lie on the same edge",
       Columns({}, '.'),
       {0, 10},
       kTopBottom,
       Columns({0}, '5')},
      {"corners look nowhere, mirrored or not",
       Columns({}, '.'),
       {0, 0},
       kFourFold,
       Columns({}, '.')},
      {"a lone cell and its lone images stay", lone, {3, 3}, kFourFold, lone},
  };
  RecordingShell shell;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = MakeState();
    state->Canvas = PictureFromText(c.before.c_str());
    FloodFill(*state, shell, c.press.x, c.press.y, 5, c.symmetry);
    EXPECT_EQ(Text(state->Canvas), Text(PictureFromText(c.after.c_str())));
  }
}

// The union of the regions that FloodFill without symmetry marks from each seed
// on the canvas before the fill, for random pictures, seeds and modes.
TEST(SymmetricFill, IsTheUnionOfTheSeedsOwnFills) {
  std::mt19937 rng(21);
  std::uniform_int_distribution<int> coord(0, 31);
  RecordingShell shell;
  for (int round = 0; round < 60; ++round) {
    const Picture start = RandomPicture(rng, 3);
    const Cell press{coord(rng), coord(rng)};
    const NamedSymmetry& mode = kModes[round % 3];
    SCOPED_TRACE(::testing::Message() << "round " << round << ", " << mode.name);
    Picture marked{};
    for (const Cell seed : MirrorImagesOf(press, mode.symmetry)) {
      auto alone = MakeState();
      alone->Canvas = start;
      FloodFill(*alone, shell, seed.x, seed.y, 9);
      for (int i = 0; i < kPixels; ++i) marked[i] |= alone->FillMarks[i] != 0 ? 1 : 0;
    }
    auto state = MakeState();
    state->Canvas = start;
    FloodFill(*state, shell, press.x, press.y, 9, mode.symmetry);
    EXPECT_EQ(Text(state->Canvas), Text(Painted(start, {marked}, 9)));
  }
}

// The press of the fill tool hands the modes to the fill, as one history step.
TEST_F(SymmetricDrawing, TheFillToolFillsUnderTheModes) {
  const Picture start = PictureFromText(
      "\n"
      ".333.........................77.\n"
      ".3.3.........................7..\n"
      ".333........................777.\n");
  auto state = Started(start, kToolFill, kLeftRight);
  Run(*state, {"", {2, 1}, {}, {2, 1}});
  EXPECT_EQ(state->Canvas[PixelIndex(30, 1)], 5);
  EXPECT_EQ(state->UndoStack.size(), 1u);
  UndoCanvas(*state, shell_);
  EXPECT_EQ(Text(state->Canvas), Text(start));
}

}  // namespace
}  // namespace zantle::testing
