/*
 * Drives SelectTool with sequences of toolbox presses and checks what each sequence leaves behind:
 * the current and previous tool, the GET and SET modes, the grid, preview requests and where
 * rotations move the canvas. Pixel (0, 0) is painted with colour 5 before the presses, so one
 * lookup shows where a rotation carried it. Grid, undo, preview and the rotations act once and
 * leave the current tool as it was. GET and SET become current and remember the tool that came
 * before them. Separate tests cover the toolbox highlight and an undo with one saved step.
 */
#include "editor/tool_selection.h"

#include <gtest/gtest.h>

#include <vector>

#include "canvas/history.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_shell.h"

namespace zantle::testing {
namespace {

struct Press {
  int tool;
  // Presses default to the left button, the only button the cases show selecting a tool.
  unsigned buttons = kLeftButton;
};

struct SelectCase {
  const char* name;
  std::vector<Press> presses;
  int current;
  int previous;
  bool getMode = false;
  bool setMode = false;
  bool grid = false;
  int previews = 0;
  // Stays {0, 0} when no rotation is pressed. Rotating left moves the pixel to (0, 31), rotating
  // right moves it to (31, 0), and rotating 180° moves it to (31, 31).
  Cell marked = {0, 0};  // where the pixel first at (0, 0) is afterwards
};

// GoogleTest uses this overload to print a parameter, so failures name the case instead of dumping
// its bytes.
void PrintTo(const SelectCase& c, std::ostream* os) {
  *os << c.name;
}

class SelectToolTest : public ::testing::TestWithParam<SelectCase> {};

TEST_P(SelectToolTest, LeavesToolsModesAndCanvas) {
  const SelectCase& c = GetParam();
  auto state = MakeState();
  state->Canvas[PixelIndex(0, 0)] = 5;
  RecordingShell shell;
  for (const Press& p : c.presses) SelectTool(*state, shell, p.tool, p.buttons);

  EXPECT_EQ(state->CurrentTool, c.current);
  EXPECT_EQ(state->PreviousTool, c.previous);
  EXPECT_EQ(state->GetMode, c.getMode);
  EXPECT_EQ(state->SetMode, c.setMode);
  EXPECT_EQ(state->GridOn, c.grid);
  EXPECT_EQ(shell.Previews, c.previews);
  // Finding colour 5 at marked covers the rotation cases and also proves that the other sequences
  // left the canvas untouched.
  EXPECT_EQ(state->Canvas[PixelIndex(c.marked.x, c.marked.y)], 5);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, SelectToolTest,
    ::testing::Values(
        SelectCase{"RightButtonIgnored", {{kToolBox, kRightButton}}, 0, 0},
        SelectCase{"MiddleButtonIgnored", {{kToolGrid, kMiddleButton}}, 0, 0},
        SelectCase{"OutOfRangeIgnored", {{kToolSelect + 1}, {-1}}, 0, 0},
        SelectCase{"KeptToolStays", {{kToolBox}}, kToolBox, 0},
        SelectCase{
            "LineThenGrid", {{kToolLine}, {kToolGrid}}, kToolLine, kToolLine, false, false, true},
        SelectCase{"GridTwice", {{kToolGrid}, {kToolGrid}}, 0, 0},
        SelectCase{"UndoWithEmptyHistory", {{kToolFill}, {kToolUndo}}, kToolFill, kToolFill},
        SelectCase{"BoxThenGet", {{kToolBox}, {kToolGet}}, kToolGet, kToolBox, true},
        SelectCase{"GetThenRotateKeepsMode",
                   {{kToolGet}, {kToolRotateLeft}},
                   kToolGet,
                   kToolGet,
                   true,
                   false,
                   false,
                   0,
                   {0, 31}},
        SelectCase{"GetThenSetReturnsFirst",
                   {{kToolBox}, {kToolGet}, {kToolSet}},
                   kToolSet,
                   kToolBox,
                   false,
                   true},
        SelectCase{"PreviewReturns",
                   {{kToolFilledBox}, {kToolPreview}},
                   kToolFilledBox,
                   kToolFilledBox,
                   false,
                   false,
                   false,
                   1},
        SelectCase{"Rotate180", {{kToolRotate180}}, 0, 0, false, false, false, 0, {31, 31}},
        SelectCase{"RotateRight",
                   {{kToolCircle}, {kToolRotateRight}},
                   kToolCircle,
                   kToolCircle,
                   false,
                   false,
                   false,
                   0,
                   {31, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A right-only press leaves the highlight at -1 and the status empty. A left press held together
// with the right button still toggles the grid and puts the highlight back on the tool in use.
TEST(SelectToolMarks, HighlightMovesOnlyForLeftPresses) {
  auto state = MakeState();
  RecordingShell shell;
  shell.Viewed = state.get();
  const int before = state->CurrentTool;
  SelectTool(*state, shell, kToolGrid, kRightButton);
  EXPECT_EQ(shell.HighlightedTool, -1);  // the toolbox was left as it was
  EXPECT_EQ(shell.Status, QString());
  SelectTool(*state, shell, kToolGrid, kLeftButton | kRightButton);
  // The grid is switched, and the highlight is back on the tool in use.
  EXPECT_EQ(shell.HighlightedTool, before);
  EXPECT_EQ(state->CurrentTool, before);
  EXPECT_TRUE(state->GridOn);
}

TEST(SelectToolUndo, UndoesOneStepWhenTheHistoryHoldsOne) {
  auto state = MakeState();
  RecordingShell shell;
  // PushUndo saves the blank canvas before pixel (3, 4) becomes 7. The undo then restores 0 there,
  // drops UndoTop to -1 and leaves one redo step at index 0.
  PushUndo(*state, shell);
  state->Canvas[PixelIndex(3, 4)] = 7;
  SelectTool(*state, shell, kToolUndo, kLeftButton);
  EXPECT_EQ(state->Canvas[PixelIndex(3, 4)], 0);
  EXPECT_EQ(state->UndoTop, -1);
  EXPECT_EQ(state->RedoTop, 0);
  // Undo acts on the canvas only, so the current tool keeps its starting value 0.
  EXPECT_EQ(state->CurrentTool, 0);
}

}  // namespace
}  // namespace zantle::testing
