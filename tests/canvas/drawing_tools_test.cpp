/*
 * Drives the canvas tools through CanvasPress, CanvasMove and CanvasRelease and checks the
 * committed picture, the rubber band shown on the surface during a drag, the undo snapshots each
 * gesture pushes and the state left afterwards. The Drawing fixture sets the left and right pens
 * to 5 and 9 and redraws, so every gesture starts from a surface that mirrors the canvas. Many
 * tests compare a gesture with the same result reached another way, such as a press and release
 * with no moves, a run of line gestures, or a drag to the end ConstrainedEnd gives. ExpectAtRest
 * is the shared check that a gesture is over: the surface mirrors the canvas again, is back in
 * copy mode with a transparent fill, and GestureOpen is false.
 */
#include "canvas/drawing_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "canvas/canvas_view.h"
#include "canvas/history.h"
#include "canvas/transforms.h"
#include "tests/canvas/canvas_test_helpers.h"
#include "tests/support/recording_shell.h"

namespace zantle::testing {
namespace {

// The tools that show a band while dragging and commit a shape on release.
constexpr int kShapeTools[] = {kToolLine, kToolBox, kToolFilledBox, kToolCircle, kToolFilledCircle};

class Drawing : public ::testing::Test {
 protected:
  Drawing() {
    state_->PenColours = {5, 9};
    RedrawCanvas(*state_, shell_);
  }

  // Redraws after setting the canvas so the surface matches it before the next press.
  void Start(const Picture& canvas, int tool) {
    state_->Canvas = canvas;
    state_->CurrentTool = tool;
    RedrawCanvas(*state_, shell_);
  }

  // The same button is passed to every call, so a move counts as a drag with that button held.
  void Drag(Cell a, const std::vector<Cell>& moves, Cell b, unsigned button = kLeftButton) {
    CanvasPress(*state_, shell_, a, button);
    for (Cell m : moves) CanvasMove(*state_, shell_, m, button);
    CanvasRelease(*state_, shell_, b, button);
  }

  // Outside a gesture the surface mirrors the canvas in copy mode.
  void ExpectAtRest() {
    EXPECT_EQ(PixelsDiff(state_->ActualSizeSurface.Pixels, Mirror(state_->Canvas)), "");
    EXPECT_EQ(state_->ActualSizeSurface.Mode, DrawMode::Copy);
    EXPECT_EQ(state_->ActualSizeSurface.Fill, FillStyle::Transparent);
    EXPECT_FALSE(state_->GestureOpen);
  }

  std::unique_ptr<AppState> state_ = MakeState();
  RecordingShell shell_;
};

TEST_F(Drawing, AClickWithAShapeToolPaintsJustThatCell) {
  for (int tool : kShapeTools) {
    SCOPED_TRACE(tool);
    Start(Picture{}, tool);
    // A press and release on the same cell, with no move between.
    Drag({7, 9}, {}, {7, 9});
    Picture want{};
    // Pen 5 is the left pen the fixture sets.
    want[PixelIndex(7, 9)] = 5;
    EXPECT_EQ(Text(state_->Canvas), Text(want));
    ExpectAtRest();
  }
}

struct ShapeCase {
  const char* name;
  int tool;
  Cell a, b;
  std::vector<Cell> painted;
  std::vector<Cell> left;
  // Cells at `painted` must hold pen 5 and cells at `left` must still hold 0; count, when not -1,
  // is the number of nonzero cells on the whole canvas.
  int count;  // cells painted, -1 when not fixed
};

TEST_F(Drawing, CommittedShapesHaveTheirFixedPoints) {
  const ShapeCase cases[] = {
      {"line", kToolLine, {2, 2}, {5, 2}, {{2, 2}, {3, 2}, {4, 2}, {5, 2}}, {}, 4},
      {"line backwards", kToolLine, {9, 6}, {1, 3}, {{9, 6}, {1, 3}}, {}, 9},
      {"box", kToolBox, {2, 2}, {5, 4}, {{2, 2}, {5, 4}, {5, 2}, {2, 4}}, {{3, 3}}, 10},
      {"filled box", kToolFilledBox, {2, 2}, {5, 4}, {{3, 3}}, {{6, 4}}, 12},
      {"circle",
       kToolCircle,
       {10, 10},
       {13, 5},
       {{15, 10}, {5, 10}, {10, 5}, {10, 15}},
       {{10, 10}, {16, 10}, {10, 4}},
       -1},
      {"filled circle",
       kToolFilledCircle,
       {10, 10},
       {13, 5},
       {{15, 10}, {10, 10}, {12, 12}},
       {{16, 10}, {10, 4}},
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(Picture{}, c.tool);
    // One move to the release cell, then the release there.
    Drag(c.a, {c.b}, c.b);
    for (Cell p : c.painted)
      EXPECT_EQ(state_->Canvas[PixelIndex(p.x, p.y)], 5) << p.x << "," << p.y;
    for (Cell p : c.left) EXPECT_EQ(state_->Canvas[PixelIndex(p.x, p.y)], 0) << p.x << "," << p.y;
    if (c.count >= 0) {
      EXPECT_EQ(kPixels - std::count(state_->Canvas.begin(), state_->Canvas.end(), 0), c.count);
    }
    ExpectAtRest();
  }
}

// However long the drag, the bands leave no trace: the result is the shape from
// the press to the release alone, and one undo brings back the canvas exactly.
TEST_F(Drawing, ALongDragLeavesOnlyTheFinalShape) {
  std::mt19937 rng(99);
  // Ranges a little past both edges, so moves and releases outside the 32 cells come up too.
  std::uniform_int_distribution<int> coord(-3, 34);
  for (int tool : kShapeTools) {
    for (int round = 0; round < 20; ++round) {
      SCOPED_TRACE(::testing::Message() << "tool " << tool << " round " << round);
      const Picture start = RandomPicture(rng, 14);
      // The press is kept inside the canvas by masking: -3 & 31 = 29 and 34 & 31 = 2.
      const Cell a{coord(rng) & 31, coord(rng) & 31};
      const Cell b{coord(rng), coord(rng)};
      std::vector<Cell> moves(60);
      for (Cell& m : moves) m = {coord(rng), coord(rng)};

      // A separate state that gets only the press and the release, as the result the long drag
      // must match.
      auto direct = MakeState();
      direct->PenColours = state_->PenColours;
      direct->Canvas = start;
      direct->CurrentTool = tool;
      // The fixture's shell is shared with this state; only the states are compared.
      RedrawCanvas(*direct, shell_);
      CanvasPress(*direct, shell_, a, kLeftButton);
      CanvasRelease(*direct, shell_, b, kLeftButton);

      Start(start, tool);
      CanvasPress(*state_, shell_, a, kLeftButton);
      for (Cell m : moves) CanvasMove(*state_, shell_, m, kLeftButton);
      // While the drag lasts the band lives on the surface alone.
      EXPECT_EQ(Text(state_->Canvas), Text(start));  // untouched during the drag
      CanvasRelease(*state_, shell_, b, kLeftButton);

      EXPECT_EQ(Text(state_->Canvas), Text(direct->Canvas));
      EXPECT_EQ(PixelsDiff(state_->ActualSizeSurface.Pixels, direct->ActualSizeSurface.Pixels), "");
      ExpectAtRest();
      // The whole gesture, however many moves, is a single undo step.
      UndoCanvas(*state_, shell_);
      EXPECT_EQ(Text(state_->Canvas), Text(start));
    }
  }
}

struct BandCase {
  const char* name;
  int tool;
  Cell a, b;
  // A cell expected to show the inverted empty colour while the band is up, and one expected to
  // keep kTransparentGreen.
  Cell inverted;
  Cell untouched;
};

TEST_F(Drawing, TheBandShowsInvertedDuringTheDrag) {
  const BandCase cases[] = {
      {"box outline", kToolBox, {2, 2}, {8, 8}, {2, 5}, {5, 5}},
      {"filled box", kToolFilledBox, {2, 2}, {8, 8}, {5, 5}, {9, 9}},
      {"filled circle shows its outline only",
       kToolFilledCircle,
       {10, 10},
       {14, 10},
       {14, 10},
       {10, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(Picture{}, c.tool);
    CanvasPress(*state_, shell_, c.a, kLeftButton);
    CanvasMove(*state_, shell_, c.b, kLeftButton);
    // The band inverts within 24 bits: the complement of kTransparentGreen masked to 0xFFFFFF.
    EXPECT_EQ(state_->ActualSizeSurface.Pixels[PixelIndex(c.inverted.x, c.inverted.y)],
              ~kTransparentGreen & 0xFFFFFF);
    // On an empty canvas every cell off the band is expected to show kTransparentGreen.
    EXPECT_EQ(state_->ActualSizeSurface.Pixels[PixelIndex(c.untouched.x, c.untouched.y)],
              kTransparentGreen);
    CanvasRelease(*state_, shell_, c.b, kLeftButton);
  }
}

TEST_F(Drawing, FreehandJoinsCellsFarApartWithALine) {
  Start(Picture{}, kToolFreehand);
  // Freehand moves jump 10 cells at a time, and the release at (20, 20) is expected to add nothing
  // past the last move at (10, 10).
  Drag({0, 0}, {{10, 0}, {10, 10}}, {20, 20});
  EXPECT_EQ(Text(state_->Canvas), Text(PictureFromText("55555555555\n"
                                                       "..........5\n"
                                                       "..........5\n"
                                                       "..........5\n"
                                                       "..........5\n"
                                                       "..........5\n"
                                                       "..........5\n"
                                                       "..........5\n"
                                                       "..........5\n"
                                                       "..........5\n"
                                                       "..........5")));
  ExpectAtRest();
  // The whole freehand stroke is a single snapshot.
  EXPECT_EQ(state_->UndoStack.size(), 1u);
}

// However fast the mouse, a freehand drag paints what the line tool paints from each
// reported cell to the next; a drag through neighbouring cells paints those cells
// alone, as it always did.
TEST_F(Drawing, FreehandDoesNotDependOnTheSpeedOfTheDrag) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coord(0, kSide - 1);
  std::uniform_int_distribution<int> step(-1, 1);
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    const Picture start = RandomPicture(rng, 14);
    std::vector<Cell> path(12);
    for (Cell& c : path) c = {coord(rng), coord(rng)};
    // A zero-length segment; a line from a cell to itself paints just that cell.
    path[3] = path[2];  // a move within the same cell

    auto lines = MakeState();
    lines->PenColours = state_->PenColours;
    lines->Canvas = start;
    lines->CurrentTool = kToolLine;
    RedrawCanvas(*lines, shell_);
    // Each pair of neighbouring path cells as its own line gesture, pressed at one and released at
    // the next.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      CanvasPress(*lines, shell_, path[i], kLeftButton);
      CanvasRelease(*lines, shell_, path[i + 1], kLeftButton);
    }

    Start(start, kToolFreehand);
    // Every later path cell is a move, and the release repeats the last one.
    Drag(path.front(), {path.begin() + 1, path.end()}, path.back());
    EXPECT_EQ(Text(state_->Canvas), Text(lines->Canvas));
    ExpectAtRest();

    // A slow drag: a walk from cell to neighbouring cell.
    Picture visited = start;
    std::vector<Cell> walk{{coord(rng), coord(rng)}};
    for (int i = 0; i < 40; ++i) {
      const Cell last = walk.back();
      // Each step moves at most one cell in x and y, clamped to the canvas, so each visited cell
      // touches the previous one.
      walk.push_back({std::clamp(last.x + step(rng), 0, kSide - 1),
                      std::clamp(last.y + step(rng), 0, kSide - 1)});
    }
    // 41 cells in all, the start and 40 steps, each painted with pen 5.
    for (Cell c : walk) visited[PixelIndex(c.x, c.y)] = 5;
    Start(start, kToolFreehand);
    Drag(walk.front(), {walk.begin() + 1, walk.end()}, walk.back());
    EXPECT_EQ(Text(state_->Canvas), Text(visited));
    ExpectAtRest();
  }
}

TEST_F(Drawing, PensFollowTheButtons) {
  Start(Picture{}, kToolLine);
  Drag({0, 0}, {}, {3, 0}, kRightButton);
  // A right-button line paints with the right pen, 9.
  EXPECT_EQ(Text(state_->Canvas), Text(PictureFromText("9999")));

  // Right press, then the left one joins: the left press starts the gesture anew
  // and a move with both held paints with the left pen.
  Start(Picture{}, kToolFreehand);
  // Freehand paints the pressed cell at once: (1, 1) gets 9.
  CanvasPress(*state_, shell_, {1, 1}, kRightButton);
  // Starts the gesture anew at (2, 1) with the left pen, 5.
  CanvasPress(*state_, shell_, {2, 1}, kLeftButton);
  CanvasMove(*state_, shell_, {3, 1}, kLeftButton | kRightButton);
  // A release of a button other than the gesture's does not end it, so the next move still paints.
  CanvasRelease(*state_, shell_, {3, 1}, kRightButton);
  CanvasMove(*state_, shell_, {4, 1}, kLeftButton);
  CanvasRelease(*state_, shell_, {4, 1}, kLeftButton);
  // The left release ended the gesture, so this move paints nothing and (5, 1) stays empty.
  CanvasMove(*state_, shell_, {5, 1}, kLeftButton);  // after the gesture: nothing
  EXPECT_EQ(Text(state_->Canvas), Text(PictureFromText("\n.9555")));
}

TEST_F(Drawing, ASecondButtonEndsTheFirstShapeUncommitted) {
  Start(Picture{}, kToolLine);
  CanvasPress(*state_, shell_, {2, 2}, kLeftButton);
  CanvasMove(*state_, shell_, {10, 2}, kLeftButton);
  // The second press ends the line from (2, 2) without committing it and opens its own gesture.
  CanvasPress(*state_, shell_, {20, 20}, kRightButton);
  // One snapshot for each accepted press.
  EXPECT_EQ(state_->UndoStack.size(), 2u);
  CanvasRelease(*state_, shell_, {5, 5}, kLeftButton);  // not the gesture's button
  EXPECT_EQ(Text(state_->Canvas), Text(Picture{}));
  CanvasRelease(*state_, shell_, {20, 22}, kRightButton);
  Picture want{};
  // The right-button line from (20, 20) to the release at (20, 22), painted with pen 9.
  for (int y = 20; y <= 22; ++y) want[PixelIndex(20, y)] = 9;
  EXPECT_EQ(Text(state_->Canvas), Text(want));
  ExpectAtRest();
}

TEST_F(Drawing, PressesWhileAModeIsArmedAreIgnored) {
  for (bool get : {true, false}) {
    for (int tool : {kToolFreehand, kToolLine, kToolFilledBox, kToolFill}) {
      SCOPED_TRACE(::testing::Message() << (get ? "GET" : "SET") << " tool " << tool);
      Start(PictureFromText("33\n33"), tool);
      // Exactly one of the two modes is armed in each pass.
      state_->GetMode = get;
      state_->SetMode = !get;
      const auto snapshots = state_->UndoStack.size();
      const int refreshes = shell_.Refreshes;
      CanvasPress(*state_, shell_, {1, 1}, kLeftButton);
      // The press is refused outright: no refresh, no snapshot, and the move and release that
      // follow change nothing.
      EXPECT_FALSE(state_->PressAccepted);
      EXPECT_EQ(shell_.Refreshes, refreshes);
      CanvasMove(*state_, shell_, {6, 6}, kLeftButton);
      CanvasRelease(*state_, shell_, {8, 6}, kLeftButton);
      EXPECT_EQ(state_->UndoStack.size(), snapshots);
      EXPECT_EQ(Text(state_->Canvas), Text(PictureFromText("33\n33")));
      ExpectAtRest();
      // Leaves both modes off once the pass is done.
      state_->GetMode = state_->SetMode = false;
    }
  }
}

TEST_F(Drawing, ToolsWithoutACanvasActionStillMakeAHistoryStep) {
  for (int tool : {kToolGet, kToolSet, kToolUndo}) {
    SCOPED_TRACE(tool);
    Start(Picture{}, tool);
    const auto snapshots = state_->UndoStack.size();
    // A full drag with a tool that has no canvas action.
    Drag({4, 4}, {{6, 6}}, {8, 8});
    EXPECT_TRUE(state_->PressAccepted);
    // The accepted press still pushes one snapshot, though the canvas is left empty.
    EXPECT_EQ(state_->UndoStack.size(), snapshots + 1);
    EXPECT_EQ(Text(state_->Canvas), Text(Picture{}));
    ExpectAtRest();
  }
}

// Ctrl+Z, a transform or any other redraw in the middle of a drag ends the
// gesture: no band is left on the surface and the release commits nothing.
TEST_F(Drawing, ARedrawDuringADragLeavesNoBand) {
  // Each interruption takes the same state and shell arguments as a tool call.
  const std::pair<const char*, void (*)(AppState&, Shell&)> interruptions[] = {
      {"redraw", RedrawCanvas}, {"undo", UndoCanvas}, {"mirror", HFlip}};
  const Picture start = PictureFromText("1..2\n.3\n..f");
  for (const auto& [name, interrupt] : interruptions) {
    for (int tool : kShapeTools) {
      SCOPED_TRACE(::testing::Message() << name << " tool " << tool);
      Start(start, tool);
      CanvasPress(*state_, shell_, {5, 5}, kLeftButton);
      CanvasMove(*state_, shell_, {12, 9}, kLeftButton);
      // Interrupting between a move and the release; the surface must be at rest straight away.
      interrupt(*state_, shell_);
      ExpectAtRest();
      // The interruption may change the canvas itself, as undo and mirror do, so the check after
      // the release compares against this.
      const Picture after = state_->Canvas;
      CanvasMove(*state_, shell_, {14, 9}, kLeftButton);
      CanvasRelease(*state_, shell_, {15, 9}, kLeftButton);
      EXPECT_EQ(Text(state_->Canvas), Text(after));
      ExpectAtRest();
    }
  }
}

TEST_F(Drawing, AReadBackDuringADragDoesNotSeeTheBand) {
  Start(PictureFromText("12"), kToolFilledBox);
  CanvasPress(*state_, shell_, {0, 0}, kLeftButton);
  CanvasMove(*state_, shell_, {9, 9}, kLeftButton);
  // Read-back takes codes from the canvas surface; the band must not be taken for picture cells,
  // and the gesture must end, as ExpectAtRest checks.
  ReadBackCanvas(*state_);
  EXPECT_EQ(Text(state_->Canvas), Text(PictureFromText("12")));
  ExpectAtRest();
}

struct UnnamedCodeCase {
  const char* name;
  int tool;
  Cell a, b;
  // Whether codes 15 and 14 placed away from the drawing are expected to stay or to come out as 0.
  bool kept;
};

TEST_F(Drawing, UnnamedCodesSurviveFreehandAndFillButNotACommittedShape) {
  const UnnamedCodeCase cases[] = {
      {"freehand", kToolFreehand, {5, 5}, {5, 5}, true},
      {"fill", kToolFill, {10, 10}, {10, 10}, true},
      {"line", kToolLine, {1, 1}, {3, 1}, false},
      {"circle", kToolCircle, {1, 1}, {1, 1}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Picture start{};
    // Codes 14 and 15 have no colour row, so on the surface they show black.
    start[PixelIndex(30, 30)] = 15;
    start[PixelIndex(0, 31)] = 14;
    Start(start, c.tool);
    // A press and release with no move; for the line tool that is a three-cell line.
    Drag(c.a, {}, c.b);
    // Freehand and fill keep the codes; a committed line or circle is expected to turn both into
    // 0, well away from the shape.
    EXPECT_EQ(state_->Canvas[PixelIndex(30, 30)], c.kept ? 15 : 0);
    EXPECT_EQ(state_->Canvas[PixelIndex(0, 31)], c.kept ? 14 : 0);
    ExpectAtRest();
  }
}

TEST_F(Drawing, MovesOutsideTheCellsAreIgnoredAndTheReleaseIsClipped) {
  Start(Picture{}, kToolLine);
  CanvasPress(*state_, shell_, {28, 5}, kLeftButton);
  CanvasMove(*state_, shell_, {29, 5}, kLeftButton);
  // The readout follows the last move inside the canvas.
  EXPECT_EQ(shell_.ReadoutX, 29);
  const Pixels band = state_->ActualSizeSurface.Pixels;
  const int refreshes = shell_.Refreshes;
  // Both moves fall outside 0 to 31, so the readout, the refresh count and the band are all
  // expected to stay as they were.
  CanvasMove(*state_, shell_, {32, 5}, kLeftButton);
  CanvasMove(*state_, shell_, {10, -1}, kLeftButton);
  EXPECT_EQ(shell_.ReadoutX, 29);
  EXPECT_EQ(shell_.Refreshes, refreshes);
  EXPECT_EQ(PixelsDiff(state_->ActualSizeSurface.Pixels, band), "");

  // A release far past the edge still commits, with the line clipped at column 31.
  CanvasRelease(*state_, shell_, {100000, 5}, kLeftButton);
  Picture want{};
  // Columns 28 to 31 of row 5 get the left pen.
  for (int x = 28; x < kSide; ++x) want[PixelIndex(x, 5)] = 5;
  EXPECT_EQ(Text(state_->Canvas), Text(want));
  ExpectAtRest();

  const auto snapshots = state_->UndoStack.size();
  // Presses outside the cells are refused and push no snapshot.
  CanvasPress(*state_, shell_, {-1, 4}, kLeftButton);
  CanvasPress(*state_, shell_, {4, 32}, kLeftButton);
  EXPECT_EQ(state_->UndoStack.size(), snapshots);
  EXPECT_FALSE(state_->PressAccepted);
}

TEST_F(Drawing, AHoverMoveOnlyUpdatesTheReadout) {
  Start(Picture{}, kToolFreehand);
  const int refreshes = shell_.Refreshes;
  // A move with no button held is a hover.
  CanvasMove(*state_, shell_, {3, 4}, 0);
  EXPECT_EQ(shell_.ReadoutX, 3);
  EXPECT_EQ(shell_.ReadoutY, 4);
  EXPECT_EQ(shell_.Refreshes, refreshes);
  EXPECT_EQ(Text(state_->Canvas), Text(Picture{}));
}

// Esc while the button is held takes the whole gesture back: the canvas, the
// surface and both sides of the history are as before the press, and the release
// that follows draws nothing.
TEST_F(Drawing, EscDuringADragLeavesCanvasAndHistoryAsBeforeThePress) {
  std::mt19937 rng(28);
  const Picture before = RandomPicture(rng, 14);
  for (int tool :
       {kToolFreehand, kToolLine, kToolBox, kToolFilledBox, kToolCircle, kToolFilledCircle}) {
    SCOPED_TRACE(tool);
    Start(before, tool);
    // One step on each side of the history, so that both must come back.
    PushUndo(*state_, shell_);
    PushUndo(*state_, shell_);
    UndoCanvas(*state_, shell_);
    const auto undo = state_->UndoStack;
    const auto redo = state_->RedoStack;
    CanvasPress(*state_, shell_, {3, 3}, kLeftButton);
    CanvasMove(*state_, shell_, {12, 9}, kLeftButton);
    // CancelDrawing returns true when it took back an open gesture.
    ASSERT_TRUE(CancelDrawing(*state_, shell_));
    EXPECT_EQ(Text(state_->Canvas), Text(before));
    ExpectAtRest();
    EXPECT_EQ(state_->UndoStack, undo);
    EXPECT_EQ(state_->RedoStack, redo);
    EXPECT_EQ(state_->RedoTop, 0);
    EXPECT_TRUE(shell_.RedoEnabled);
    // After the cancel the move and release draw nothing.
    CanvasMove(*state_, shell_, {20, 20}, kLeftButton);
    CanvasRelease(*state_, shell_, {20, 20}, kLeftButton);
    EXPECT_EQ(Text(state_->Canvas), Text(before));
    // With no gesture open there is nothing to cancel, and it returns false.
    EXPECT_FALSE(CancelDrawing(*state_, shell_));
  }
}

TEST(ConstrainedEnd, KeepsLinesToEighthTurnsAndBoxesSquare) {
  struct Case {
    int Tool;
    Cell B;
    Cell Want;
  };
  // The press cell used in every case below.
  const Cell a{10, 10};
  const Case cases[] = {
      {kToolLine, {20, 13}, {20, 10}},     {kToolLine, {12, -5}, {10, -5}},
      {kToolLine, {17, 14}, {17, 17}},     {kToolLine, {4, 15}, {4, 16}},
      {kToolLine, {10, 10}, {10, 10}},     {kToolBox, {14, 20}, {20, 20}},
      {kToolFilledBox, {2, 13}, {2, 18}},  {kToolCircle, {14, 20}, {14, 20}},
      {kToolFilledCircle, {3, 4}, {3, 4}}, {kToolFreehand, {14, 20}, {14, 20}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConstrainedEnd(c.Tool, a, c.B), c.Want) << c.Tool << " " << c.B.x << "," << c.B.y;
  }
}

// Shift held gives the shape that a drag to the constrained end gives, band included.
TEST_F(Drawing, ShiftKeepsTheShapeOfEveryShapeTool) {
  for (int tool : kShapeTools) {
    SCOPED_TRACE(tool);
    const Cell a{6, 8};
    const Cell b{17, 12};
    Start(Picture{}, tool);
    CanvasPress(*state_, shell_, a, kLeftButton);
    // The extra argument holds Shift; DragEnd is then the constrained end, not the cell the mouse
    // reports.
    CanvasMove(*state_, shell_, b, kLeftButton, true);
    EXPECT_EQ(state_->DragEnd, ConstrainedEnd(tool, a, b));
    CanvasRelease(*state_, shell_, b, kLeftButton, true);
    const Picture shifted = state_->Canvas;
    Start(Picture{}, tool);
    // A plain drag ending where Shift would have placed the end.
    Drag(a, {}, ConstrainedEnd(tool, a, b));
    EXPECT_EQ(Text(shifted), Text(state_->Canvas));
  }
}

}  // namespace
}  // namespace zantle::testing
