// The canvas rows: mouse moves of a drag in the shown window (model, view rebuild and
// repaint), and the whole-canvas edits of the model.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "bench/fixtures.h"
#include "canvas/canvas_view.h"
#include "canvas/drawing_tools.h"
#include "canvas/flood_fill.h"
#include "canvas/selection.h"
#include "canvas/transforms.h"
#include "tests/support/recording_shell.h"
#include "ui/canvas_view_widget.h"
#include "ui/live_view_window.h"
#include "ui/main_window.h"

namespace zantle::bench {
namespace {

// Symmetric drawing in both modes at once: every figure and band is mirrored
// four-fold, and the view draws both axes.
constexpr Symmetry kFourFold{true, true};

// One mouse move of a drag with `tool`, pressed at `start` and moving over `path`
// in turn, each move followed by the repaints it asked for, with the grid shown or
// hidden, in the window on a screen of `ratio` device pixels per pixel. Every move
// must repaint the zoomed view. The view repaints only cells that changed, so a pen
// that paints the cells of the path once more would leave nothing to paint: with
// `newPenEachLap` the canvas starts empty, the press paints in code 6 and the left
// pen then takes codes 5 and 6 in turn, one per lap of the path. The grid is hidden
// afterwards. With `symmetry` the modes are on for the drag and off afterwards. With
// `liveView` the live view is open during the drag: each move also renders the
// canvas's strip again and repaints it.
void DragMoves(benchmark::State& st, int tool, Cell start, const Cell* path, int pathLength,
               bool grid = false, qreal ratio = 1, bool newPenEachLap = false,
               Symmetry symmetry = {}, bool liveView = false) {
  EditorWindow* editor = SharedWindow(ratio);
  if (editor == nullptr) return st.SkipWithError("the main window could not be started");
  AppState& state = *editor->State;
  MainWindow& window = *editor->Window;
  state.GetMode = false;
  state.SetMode = false;
  if (state.GridOn != grid) ToggleGrid(state, window);
  state.DrawSymmetry = symmetry;
  state.CurrentTool = tool;
  if (newPenEachLap) {
    state.Canvas.fill(0);
    RedrawCanvas(state, window);
    state.PenColours[0] = 6;
  }
  if (liveView) {
    window.ShowLiveView(true);
    if (!WaitExposed(window.LiveView())) return st.SkipWithError("the live view was not exposed");
  }
  CanvasPress(state, window, start, kLeftButton);
  RunPendingRepaints();
  PaintCounter paints(editor->View);
  std::optional<PaintCounter> livePaints;
  if (liveView) livePaints.emplace(window.LiveView()->Bands());
  long moves = 0;
  for (auto _ : st) {
    if (newPenEachLap && moves % pathLength == 0) {
      state.PenColours[0] = (moves / pathLength) % 2 == 0 ? 5 : 6;
    }
    CanvasMove(state, window, path[moves++ % pathLength], kLeftButton);
    RunPendingRepaints();
  }
  CanvasRelease(state, window, path[moves % pathLength], kLeftButton);
  state.DrawSymmetry = {};
  if (state.GridOn) ToggleGrid(state, window);
  RunPendingRepaints();
  state.CurrentTool = kToolFreehand;
  // A freehand move changes the canvas; a shape's band leaves it alone.
  const bool liveRepainted = !livePaints || !newPenEachLap || livePaints->Count() >= moves;
  if (liveView) window.ShowLiveView(false);
  if (paints.Count() < moves) st.SkipWithError("a move did not repaint the view");
  if (!liveRepainted) st.SkipWithError("a move did not repaint the live view");
}

// The largest band there is: a filled rectangle over most of the canvas, erased and
// drawn again (about 1,600 inverted pixels) on every move.
void ShapeDragMove(benchmark::State& st) {
  const Cell path[] = {{29, 29}, {28, 27}};
  DragMoves(st, kToolFilledBox, {2, 2}, path, 2);
}
BENCHMARK(ShapeDragMove)->Name("Canvas/ShapeDragMove")->Unit(benchmark::kMicrosecond);

void ShapeDragMoveGrid(benchmark::State& st) {
  const Cell path[] = {{29, 29}, {28, 27}};
  DragMoves(st, kToolFilledBox, {2, 2}, path, 2, true);
}
BENCHMARK(ShapeDragMoveGrid)->Name("Canvas/ShapeDragMoveGrid")->Unit(benchmark::kMicrosecond);

// The same at 200 %: the view is stretched to 576 x 576 device pixels on each paint.
void ShapeDragMove2x(benchmark::State& st) {
  const Cell path[] = {{29, 29}, {28, 27}};
  DragMoves(st, kToolFilledBox, {2, 2}, path, 2, false, 2);
}
BENCHMARK(ShapeDragMove2x)->Name("Canvas/ShapeDragMove2x")->Unit(benchmark::kMicrosecond);

// A band as large, mirrored four-fold, with both axes in the view. The rectangle
// ends at the top-bottom axis: one that reaches across both axes unites with its
// images into the same band on every move, which would leave nothing to repaint.
// Each move inverts about 1,500 pixels, as the rows above do.
void ShapeDragMoveSymmetric(benchmark::State& st) {
  const Cell path[] = {{29, 15}, {28, 14}};
  DragMoves(st, kToolFilledBox, {2, 2}, path, 2, false, 1, false, kFourFold);
}
BENCHMARK(ShapeDragMoveSymmetric)
    ->Name("Canvas/ShapeDragMoveSymmetric")
    ->Unit(benchmark::kMicrosecond);

// The largest band with the live view open: the canvas does not change during the
// drag, so the live view has nothing to render again.
void ShapeDragMoveLiveView(benchmark::State& st) {
  const Cell path[] = {{29, 29}, {28, 27}};
  DragMoves(st, kToolFilledBox, {2, 2}, path, 2, false, 1, false, {}, true);
}
BENCHMARK(ShapeDragMoveLiveView)
    ->Name("Canvas/ShapeDragMoveLiveView")
    ->Unit(benchmark::kMicrosecond);
// A selection of 16 x 16 cells (the size of a pasted half-arrow) dragged to and
// fro: laid over what is under it again on every move, canvas and surface rebuilt,
// frame and every cell under it repainted. `paste` floats a picture instead of
// lifting the canvas's own cells.
void SelectionDrag(benchmark::State& st, bool paste) {
  EditorWindow* editor = SharedWindow(1);
  if (editor == nullptr) return st.SkipWithError("the main window could not be started");
  AppState& state = *editor->State;
  MainWindow& window = *editor->Window;
  for (int i = 0; i < kPixels; ++i) state.Canvas[i] = static_cast<ColourIndex>(i * 7 % 14);
  RedrawCanvas(state, window);
  constexpr int kSideOfPart = 16;
  if (paste) {
    std::vector<ColourIndex> codes(kSideOfPart * kSideOfPart);
    for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = static_cast<ColourIndex>(i % 13 + 1);
    PasteFloating(state, window, codes, kSideOfPart, kSideOfPart, {2, 2});
  } else {
    state.CurrentTool = kToolSelect;
    CanvasPress(state, window, {2, 2}, kLeftButton);
    CanvasRelease(state, window, {2 + kSideOfPart - 1, 2 + kSideOfPart - 1}, kLeftButton);
  }
  const Cell path[] = {{6, 6}, {7, 8}};
  DragMoves(st, kToolSelect, {4, 4}, path, 2);
  CommitSelection(state, window);
  RunPendingRepaints();
}

void SelectionDragMove(benchmark::State& st) {
  SelectionDrag(st, false);
}
BENCHMARK(SelectionDragMove)->Name("Canvas/SelectionDragMove")->Unit(benchmark::kMicrosecond);

void FloatingPasteMove(benchmark::State& st) {
  SelectionDrag(st, true);
}
BENCHMARK(FloatingPasteMove)->Name("Canvas/FloatingPasteMove")->Unit(benchmark::kMicrosecond);

// A closed loop of neighbouring cells, the outline of the square from (2, 2) to
// (13, 13), clockwise: every freehand move goes to the next cell and paints it
// alone, the way a drag of the mouse reports cells. Inside the top-left quarter, so
// that the mirror images of the loop lie in the other quarters, never on it.
std::vector<Cell> NeighbourLoop() {
  std::vector<Cell> loop;
  for (int x = 2; x < 13; ++x) loop.push_back({x, 2});
  for (int y = 2; y < 13; ++y) loop.push_back({13, y});
  for (int x = 13; x > 2; --x) loop.push_back({x, 13});
  for (int y = 13; y > 2; --y) loop.push_back({2, y});
  return loop;
}

void FreehandMove(benchmark::State& st) {
  const std::vector<Cell> path = NeighbourLoop();
  const int length = static_cast<int>(path.size());
  DragMoves(st, kToolFreehand, path.back(), path.data(), length, false, 1, true);
}
BENCHMARK(FreehandMove)->Name("Canvas/FreehandMove")->Unit(benchmark::kMicrosecond);

void FreehandMoveSymmetric(benchmark::State& st) {
  const std::vector<Cell> path = NeighbourLoop();
  const int length = static_cast<int>(path.size());
  DragMoves(st, kToolFreehand, path.back(), path.data(), length, false, 1, true, kFourFold);
}
BENCHMARK(FreehandMoveSymmetric)
    ->Name("Canvas/FreehandMoveSymmetric")
    ->Unit(benchmark::kMicrosecond);

// Every move paints a cell, so the live view renders its strip and repaints.
void FreehandMoveLiveView(benchmark::State& st) {
  const std::vector<Cell> path = NeighbourLoop();
  const int length = static_cast<int>(path.size());
  DragMoves(st, kToolFreehand, path.back(), path.data(), length, false, 1, true, {}, true);
}
BENCHMARK(FreehandMoveLiveView)->Name("Canvas/FreehandMoveLiveView")->Unit(benchmark::kMicrosecond);

// FloodFill over a canvas of one code from an inner cell: every cell is marked and
// recoloured, then the surface is repainted from the canvas. The pens alternate, so
// each fill recolours the whole canvas.
void FloodFillFullCanvas(benchmark::State& st) {
  const auto state = StartedState();
  if (!state) return st.SkipWithError("start-up failed");
  testing::RecordingShell shell;
  state->Canvas.fill(0);
  const ColourIndex pens[] = {5, 6};
  long fills = 0;
  for (auto _ : st) FloodFill(*state, shell, 10, 10, pens[fills++ % 2]);
  const ColourIndex last = pens[(fills - 1) % 2];
  if (!std::all_of(state->Canvas.begin(), state->Canvas.end(),
                   [&](ColourIndex c) { return c == last; })) {
    st.SkipWithError("the fill did not cover the canvas");
  }
}
BENCHMARK(FloodFillFullCanvas)->Name("Canvas/FloodFillFullCanvas");

// FloodFill with both symmetry modes on a canvas split by a wall on the two centre
// columns: four seeds, two of them in each half, so each half is marked from one
// seed and the other seed of that half stops at once. Every cell but the wall is
// recoloured on each fill.
void FloodFillSymmetric(benchmark::State& st) {
  const auto state = StartedState();
  if (!state) return st.SkipWithError("start-up failed");
  testing::RecordingShell shell;
  const auto wall = [](int i) { return i % kSide == 15 || i % kSide == 16; };
  for (int i = 0; i < kPixels; ++i) state->Canvas[i] = wall(i) ? 1 : 0;
  const ColourIndex pens[] = {5, 6};
  long fills = 0;
  for (auto _ : st) FloodFill(*state, shell, 10, 10, pens[fills++ % 2], kFourFold);
  const ColourIndex last = pens[(fills - 1) % 2];
  for (int i = 0; i < kPixels; ++i) {
    if (state->Canvas[i] != (wall(i) ? 1 : last)) {
      return st.SkipWithError("the fill did not cover both halves");
    }
  }
}
BENCHMARK(FloodFillSymmetric)->Name("Canvas/FloodFillSymmetric");

// A transform with its undo snapshot and the surface repaint of RedrawCanvas, on the
// template's first arrow.
template <void (*Transform)(AppState&, Shell&)>
void TransformWithSnapshot(benchmark::State& st) {
  const auto state = StartedState();
  if (!state) return st.SkipWithError("start-up failed");
  testing::RecordingShell shell;
  const std::size_t before = state->UndoStack.size();
  long runs = 0;
  for (auto _ : st) {
    Transform(*state, shell);
    ++runs;
  }
  const std::size_t expected =
      std::min<std::size_t>(before + runs, static_cast<std::size_t>(kHistoryCapacity));
  if (state->UndoStack.size() != expected) st.SkipWithError("a transform pushed no snapshot");
}
BENCHMARK(TransformWithSnapshot<RotateRight>)->Name("Canvas/RotateRight");
BENCHMARK(TransformWithSnapshot<MoveLeft>)->Name("Canvas/MoveLeft");

}  // namespace
}  // namespace zantle::bench
