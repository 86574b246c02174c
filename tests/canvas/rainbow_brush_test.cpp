/*
 * Table-driven test of the rainbow brush. With RainbowBrush on, freehand and line strokes paint
 * codes 5 to 13 in sequence, one cell at a time. The left button starts at pen 0 and counts up,
 * while the right button starts at pen 1 and counts down; a start that is not a rainbow code
 * becomes 5 or 13 respectively, and the sequence wraps at either end. Each case sets the tool,
 * pens, button and symmetry on a fresh state, replays press, moves and release through the canvas
 * input functions, and compares the canvas and redrawn surface with the expected cells. A single
 * undo then checks the stroke was one step.
 */
#include "canvas/rainbow_brush.h"

#include <gtest/gtest.h>

#include <vector>

#include "canvas/canvas_view.h"
#include "canvas/drawing_tools.h"
#include "canvas/history.h"
#include "tests/canvas/canvas_test_helpers.h"
#include "tests/support/recording_shell.h"

namespace zantle::testing {
namespace {

// One cell the stroke must leave with the given code.
struct Painted {
  Cell cell;
  ColourIndex code;
};

struct RainbowCase {
  const char* name;
  int tool;
  std::array<ColourIndex, 2> pens;
  unsigned button;
  Symmetry symmetry;
  Cell press;
  std::vector<Cell> moves;
  Cell release;
  std::vector<Painted> want;  // every other cell stays 0
};

// kLeftRight mirrors x to 31 - x, as the mirror case shows with (1, 0) and (30, 0).
constexpr Symmetry kNone{};
constexpr Symmetry kLeftRight{true, false};

TEST(RainbowBrushTest, StrokesTakeTheRainbowCodesInTheOrderTheirCellsArePainted) {
  const RainbowCase cases[] = {
      {"left button, pen not a rainbow code: from 5",
       kToolFreehand,
       {1, 0},
       kLeftButton,
       kNone,
       {0, 0},
       {{1, 0}, {2, 0}},
       {2, 0},
       {{{0, 0}, 5}, {{1, 0}, 6}, {{2, 0}, 7}}},
      {"left button from pen 12, wrapping; the cells a fast move joins count in order",
       kToolFreehand,
       {12, 0},
       kLeftButton,
       kNone,
       {0, 0},
       {{3, 0}},
       {3, 0},
       {{{0, 0}, 12}, {{1, 0}, 13}, {{2, 0}, 5}, {{3, 0}, 6}}},
      {"right button, pen not a rainbow code: from 13 down",
       kToolFreehand,
       {1, 0},
       kRightButton,
       kNone,
       {5, 5},
       {{5, 7}},
       {5, 7},
       {{{5, 5}, 13}, {{5, 6}, 12}, {{5, 7}, 11}}},
      {"right button from pen 6, drawn leftwards, wrapping to 13",
       kToolFreehand,
       {1, 6},
       kRightButton,
       kNone,
       {10, 3},
       {{7, 3}},
       {7, 3},
       {{{10, 3}, 6}, {{9, 3}, 5}, {{8, 3}, 13}, {{7, 3}, 12}}},
      {"moves within the same cell take no step",
       kToolFreehand,
       {1, 0},
       kLeftButton,
       kNone,
       {0, 0},
       {{0, 0}, {0, 0}, {1, 0}},
       {1, 0},
       {{{0, 0}, 5}, {{1, 0}, 6}}},
      {"mirror images take their source cell's code",
       kToolFreehand,
       {1, 0},
       kLeftButton,
       kLeftRight,
       {1, 0},
       {{2, 0}},
       {2, 0},
       {{{1, 0}, 5}, {{30, 0}, 5}, {{2, 0}, 6}, {{29, 0}, 6}}},
      {"line from its start to its end",
       kToolLine,
       {9, 0},
       kLeftButton,
       kNone,
       {2, 2},
       {{4, 2}},
       {5, 2},
       {{{2, 2}, 9}, {{3, 2}, 10}, {{4, 2}, 11}, {{5, 2}, 12}}},
      {"line drawn right to left",
       kToolLine,
       {1, 0},
       kLeftButton,
       kNone,
       {5, 2},
       {},
       {2, 2},
       {{{5, 2}, 5}, {{4, 2}, 6}, {{3, 2}, 7}, {{2, 2}, 8}}},
      {"line released outside: only the cells inside count",
       kToolLine,
       {1, 0},
       kLeftButton,
       kNone,
       {29, 0},
       {},
       {40, 0},
       {{{29, 0}, 5}, {{30, 0}, 6}, {{31, 0}, 7}}},
      {"line across the axis keeps its own codes where its mirror image falls on it",
       kToolLine,
       {1, 0},
       kLeftButton,
       kLeftRight,
       {14, 0},
       {},
       {17, 0},
       {{{14, 0}, 5}, {{15, 0}, 6}, {{16, 0}, 7}, {{17, 0}, 8}}},
      {"other tools draw with the pen",
       kToolFilledBox,
       {1, 0},
       kLeftButton,
       kNone,
       {0, 0},
       {},
       {1, 1},
       {{{0, 0}, 1}, {{1, 0}, 1}, {{0, 1}, 1}, {{1, 1}, 1}}},
  };
  for (const RainbowCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = MakeState();
    RecordingShell shell;
    // The canvas is drawn once before the stroke, so the surface comparison starts from a blank
    // canvas that matches its surface.
    RedrawCanvas(*state, shell);
    state->RainbowBrush = true;
    state->CurrentTool = c.tool;
    state->PenColours = c.pens;
    state->DrawSymmetry = c.symmetry;
    CanvasPress(*state, shell, c.press, c.button);
    // Every move is sent with the button still held, as during a drag.
    for (const Cell m : c.moves) CanvasMove(*state, shell, m, c.button);
    CanvasRelease(*state, shell, c.release, c.button);

    Picture want{};
    // Cells not listed in want stay 0, as in the empty Picture.
    for (const Painted& p : c.want) want[PixelIndex(p.cell.x, p.cell.y)] = p.code;
    EXPECT_EQ(Text(state->Canvas), Text(want));
    // An empty diff means the surface was redrawn to match the canvas after the stroke.
    EXPECT_EQ(PixelsDiff(state->ActualSizeSurface.Pixels, Mirror(state->Canvas)), "");
    // The whole stroke is one undo step.
    UndoCanvas(*state, shell);
    // One undo returns a blank canvas, so the whole stroke, mirrored cells included, was a single
    // history step.
    EXPECT_EQ(Text(state->Canvas), Text(Picture{}));
  }
}

}  // namespace
}  // namespace zantle::testing
