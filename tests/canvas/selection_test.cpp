/*
 * Tests the selection tool. A drag that starts outside any selection frames a rectangle, and a
 * drag that starts inside it lifts the pixels so they float. Arrow-key nudges move the floating
 * pixels, and commit, cancel, delete and a floating paste each add at most one history step. Drag,
 * Nudge and the constant steps are small callables, so each case is a list of user actions applied
 * to the same starting canvas. After the actions the test checks the canvas, the redrawn surface,
 * UndoTop and whether a selection remains, then undoes once, and the suite runs with symmetry off
 * and with both axes on.
 */
#include "canvas/selection.h"

#include <gtest/gtest.h>

#include <functional>

#include "canvas/canvas_view.h"
#include "canvas/drawing_tools.h"
#include "canvas/history.h"
#include "canvas/transforms.h"
#include "tests/canvas/canvas_test_helpers.h"
#include "tests/support/recording_shell.h"

namespace zantle::testing {
namespace {

// A 2 x 2 block of codes 1 to 4 at the top-left, plus a 5 at (2, 2) that lies outside the frame
// from a to b, so moves show which cells stay behind.
const char* const kStart =
    "12\n"
    "34\n"
    "..5";

using Step = std::function<void(AppState&, Shell&)>;

// A drag of the left button with the selection tool from `a` to `b`.
Step Drag(Cell a, Cell b) {
  // The cells are captured by value, so the step keeps them after Drag returns.
  return [a, b](AppState& s, Shell& sh) {
    CanvasPress(s, sh, a, kLeftButton);
    CanvasMove(s, sh, b, kLeftButton);
    // The release is at b, the same cell as the last move.
    CanvasRelease(s, sh, b, kLeftButton);
  };
}
Step Nudge(int dx, int dy) {
  return [dx, dy](AppState& s, Shell& sh) { NudgeSelection(s, sh, dx, dy); };
}
const Step kCommit = [](AppState& s, Shell& sh) { CommitSelection(s, sh); };
const Step kCancel = [](AppState& s, Shell& sh) { CancelSelection(s, sh); };
const Step kDelete = [](AppState& s, Shell& sh) { DeleteSelection(s, sh); };

struct SelectionCase {
  const char* Name;
  std::vector<Step> Steps;
  // The canvas afterwards, in text form.
  const char* Canvas;  // the canvas afterwards
  int UndoTop;         // the history afterwards; one Undo then gives kStart back
  bool Active;         // whether a selection is left
};

class SelectionModel : public ::testing::TestWithParam<Symmetry> {
 protected:
  SelectionModel() {
    state_->Canvas = PictureFromText(kStart);
    state_->CurrentTool = kToolSelect;
    state_->DrawSymmetry = GetParam();
    RedrawCanvas(*state_, shell_);
  }
  // Initialised before the constructor body runs, so state_ is usable inside it.
  std::unique_ptr<AppState> state_ = MakeState();
  RecordingShell shell_;
};

// The symmetric modes change nothing here: moving a selection is never mirrored.
TEST_P(SelectionModel, SelectMoveCommitCancelDeleteAndPasteTakeOneStepEach) {
  const Cell a{0, 0};
  const Cell b{1, 1};
  // Dragging from inside a frame moves it by the drag: from (1, 0) to (6, 3) is (5, 3), so the
  // block lands at (5, 3). A press outside commits the move as step 0, then frames anew unless the
  // press is a click. Moving 40 right and 9 up stops at x = 30 and y = 0, which keeps the 2 x 2
  // block on the canvas.
  const SelectionCase cases[] = {
      {"frame then drag inside, committed",
       {Drag(a, b), Drag({1, 0}, {6, 3}), kCommit},
       ".\n.\n..5\n.....12\n.....34",
       0,
       false},
      {"a frame drawn backwards selects the same cells",
       {Drag(b, a), Drag(a, {5, 2}), kCommit},
       ".\n.\n..5..12\n.....34",
       0,
       false},
      {"arrow keys, committed",
       {Drag(a, b), Nudge(1, 0), Nudge(1, 0), Nudge(0, 1), kCommit},
       ".\n..12\n..34",
       0,
       false},
      {"nothing reaches the history while it floats",
       {Drag(a, b), Drag(a, {4, 4})},
       ".\n.\n..5\n.\n....12\n....34",
       -1,
       true},
      {"Esc puts everything back", {Drag(a, b), Drag(a, {4, 4}), kCancel}, kStart, -1, false},
      {"a press outside commits and frames anew",
       {Drag(a, b), Nudge(0, 3), Drag({20, 20}, {21, 21})},
       ".\n.\n..5\n12\n34",
       0,
       true},
      {"a click outside commits and selects nothing",
       {Drag(a, b), Nudge(0, 3), Drag({20, 20}, {20, 20})},
       ".\n.\n..5\n12\n34",
       0,
       false},
      {"delete empties the cells and keeps the selection",
       {Drag(a, {0, 1}), kDelete},
       ".2\n.4\n..5",
       0,
       true},
      {"delete while floating drops the lifted pixels",
       {Drag(a, b), Nudge(2, 0), kDelete, kCommit},
       ".\n.\n..5",
       0,
       false},
      {"paste at a cell floats there until committed",
       {[](AppState& s, Shell& sh) {
          // Floats codes 7, 8, 9 and 10 as a 2 x 2 block with its corner at (3, 1).
          PasteFloating(s, sh, {7, 8, 9, 10}, 2, 2, {3, 1});
        },
        kCommit},
       "12\n34.78\n..59a",
       0,
       false},
      {"a selection moved past the edge stays on the canvas",
       {Drag(a, b), Drag(a, {40, -9}), kCommit},
       "..............................12\n..............................34\n..5",
       0,
       false},
      {"a move back to where it came from is no step",
       {Drag(a, b), Nudge(3, 0), Nudge(-3, 0), kCommit},
       kStart,
       -1,
       false},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.Name);
    *state_ = *MakeState();
    state_->Canvas = PictureFromText(kStart);
    state_->CurrentTool = kToolSelect;
    state_->DrawSymmetry = GetParam();
    RedrawCanvas(*state_, shell_);
    for (const Step& step : c.Steps) step(*state_, shell_);
    EXPECT_EQ(Text(state_->Canvas), Text(PictureFromText(c.Canvas)));
    EXPECT_EQ(PixelsDiff(state_->ActualSizeSurface.Pixels, Mirror(state_->Canvas)), "");
    EXPECT_EQ(state_->UndoTop, c.UndoTop);
    EXPECT_EQ(state_->Selection.Active, c.Active);
    // A case that leaves no step has nothing to undo.
    if (c.UndoTop >= 0) {
      UndoCanvas(*state_, shell_);
      EXPECT_EQ(Text(state_->Canvas), Text(PictureFromText(kStart)));
    }
  }
}

// Any other change of the canvas first puts a floating selection down as its own
// step, so the history keeps the order in which things happened.
TEST_P(SelectionModel, AChangeWhileFloatingCommitsTheMoveFirst) {
  Drag({0, 0}, {1, 1})(*state_, shell_);
  NudgeSelection(*state_, shell_, 0, 3);
  const Picture moved = state_->Canvas;
  // Rotating while the selection floats commits the move first, so the history holds the move at 0
  // and the rotation at 1. The two undos unwind them in that order.
  RotateLeft(*state_, shell_);
  EXPECT_FALSE(state_->Selection.Active);
  EXPECT_EQ(state_->UndoTop, 1);
  UndoCanvas(*state_, shell_);
  EXPECT_EQ(Text(state_->Canvas), Text(moved));
  UndoCanvas(*state_, shell_);
  EXPECT_EQ(Text(state_->Canvas), Text(PictureFromText(kStart)));
}

INSTANTIATE_TEST_SUITE_P(SymmetryOffAndOn, SelectionModel,
                         ::testing::Values(Symmetry{}, Symmetry{true, true}));

// With no selection the result is empty. The frame (1, 0)-(2, 2) is 2 wide and 3 high, read row by
// row, and after a nudge the floating pixels give the same codes.
TEST(SelectedCodes, AreTheFloatingPixelsOrTheCellsUnderTheFrame) {
  auto state = MakeState();
  RecordingShell shell;
  state->Canvas = PictureFromText(kStart);
  state->CurrentTool = kToolSelect;
  EXPECT_TRUE(SelectedCodes(*state).empty());
  Drag({1, 0}, {2, 2})(*state, shell);
  EXPECT_EQ(SelectedCodes(*state), (std::vector<ColourIndex>{2, 0, 4, 0, 0, 5}));
  NudgeSelection(*state, shell, 5, 5);
  EXPECT_EQ(SelectedCodes(*state), (std::vector<ColourIndex>{2, 0, 4, 0, 0, 5}));
}

}  // namespace
}  // namespace zantle::testing
