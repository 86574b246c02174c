#include "canvas/drawing_tools.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "canvas/canvas_phrases.h"
#include "canvas/canvas_view.h"
#include "canvas/colour_table.h"
#include "canvas/flood_fill.h"
#include "canvas/history.h"
#include "canvas/rainbow_brush.h"
#include "canvas/selection.h"
#include "canvas/surface.h"
#include "canvas/symmetry.h"

namespace zantle {
namespace {

bool IsShapeTool(int tool) {
  return tool == kToolLine || tool == kToolBox || tool == kToolFilledBox || tool == kToolCircle ||
         tool == kToolFilledCircle;
}

// The pen of a mouse event: the left pen when the mask holds the left button, the
// right pen otherwise.
ColourIndex PenOf(const AppState& state, unsigned buttons) {
  return state.PenColours[(buttons & kLeftButton) != 0 ? 0 : 1];
}

int Radius(Cell a, Cell b) {
  return std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// The figure of `tool` from DragStart to DragEnd on the actual-size surface, drawn
// in `mode` with `colour`, together with its mirror images under the gesture's
// symmetry; a circle's inside takes the surface's fill colour when `fill` is solid.
// A point marks a figure of no size (a == b). The whole group is united before it
// is painted, so every pixel is painted once: in invert mode a pixel shared by a
// figure and its mirror image shows inverted, and drawing the band again erases it.
void DrawFigure(AppState& state, int tool, DrawMode mode, FillStyle fill, Rgb colour) {
  Surface& surface = state.ActualSizeSurface;
  surface.Mode = mode;
  surface.Fill = fill;
  const Cell a = state.DragStart;
  const Cell b = state.DragEnd;
  Cover outline;
  Cover inside;
  switch (tool) {
    case kToolLine:
      outline = LineCover(a, b) | PointCover(b);
      break;
    case kToolBox:
    case kToolFilledBox:
      outline = tool == kToolBox ? BoxOutlineCover(a, b) : FilledBoxCover(a, b);
      if (a == b) outline |= PointCover(b);
      break;
    case kToolCircle:
    case kToolFilledCircle: {
      const CircleCovers circle = CircleCover(a, Radius(a, b));
      outline = circle.Outline;
      if (Radius(a, b) == 0) outline |= PointCover(b);
      if (fill == FillStyle::Solid) inside = circle.Inside;
      break;
    }
    default:
      break;
  }
  outline = SymmetricCover(outline, state.GestureSymmetry);
  PaintCover(surface, outline, colour);
  // Every outline keeps its pen colour where a mirror image's inside overlaps it.
  if (inside.any()) {
    PaintCover(surface, SymmetricCover(inside, state.GestureSymmetry) & ~outline,
               surface.FillColour);
  }
}

// The rubber band of `tool`: inverted and without a fill, so that drawing it a
// second time erases it.
void DrawBand(AppState& state, int tool) {
  DrawFigure(state, tool, DrawMode::Invert, FillStyle::Transparent, 0);
}

// One freehand cell and its mirror images, on the surface and in the canvas at once.
void PaintFreehand(AppState& state, Cell cell, ColourIndex pen) {
  state.ActualSizeSurface.Mode = DrawMode::Copy;
  for (const Cell image : MirrorImagesOf(cell, state.GestureSymmetry)) {
    DrawPoint(state.ActualSizeSurface, image, DisplayColour(pen));
    state.Canvas[PixelIndex(image.x, image.y)] = pen;
  }
}

// The cells of a rainbow stroke, each with the next rainbow code, on the surface and
// in the canvas at once. Mirror images take the code of their source cell and are
// painted first, so that where one falls on a cell of these `cells` that cell keeps
// its own code.
void PaintRainbowCells(AppState& state, const LineCells& cells) {
  std::array<ColourIndex, std::tuple_size_v<decltype(cells.Cells)>> codes{};
  for (int i = 0; i < cells.Count; ++i) codes[i] = TakeRainbowCode(state);
  state.ActualSizeSurface.Mode = DrawMode::Copy;
  const auto paint = [&state](Cell cell, ColourIndex code) {
    DrawPoint(state.ActualSizeSurface, cell, DisplayColour(code));
    state.Canvas[PixelIndex(cell.x, cell.y)] = code;
  };
  int i = 0;
  for (const Cell cell : cells) {
    const MirrorImages images = MirrorImagesOf(cell, state.GestureSymmetry);
    for (int k = 1; k < images.Count; ++k) paint(images.Cells[k], codes[i]);
    ++i;
  }
  i = 0;
  for (const Cell cell : cells) paint(cell, codes[i++]);
}

// The cells of the line from `from` to `to`, both ends included, in drawing order;
// `to` only when it lies inside the canvas.
LineCells WholeLineCells(Cell from, Cell to) {
  LineCells cells = LineCellsOf(from, to);
  if (InCanvas(to.x, to.y)) cells.Cells[cells.Count++] = to;
  return cells;
}

// A freehand move from `from`, the cell the gesture painted last, to `to`: the
// cells of the line tool's line between them and `to` itself, so that a fast drag
// leaves no gaps. `from` keeps the pen it was painted with; a move to a neighbouring
// cell (or within the same cell) paints just `to`. A rainbow stroke gives the cells
// their codes in that order and paints nothing for a move within the same cell.
// Both cells lie inside 0-31.
void PaintFreehandStroke(AppState& state, Cell from, Cell to, ColourIndex pen) {
  if (state.GestureRainbow) {
    if (from == to) return;
    LineCells cells;  // the line's cells after `from`, then `to`
    for (const Cell cell : WholeLineCells(from, to)) {
      if (!(cell == from)) cells.Cells[cells.Count++] = cell;
    }
    PaintRainbowCells(state, cells);
    return;
  }
  Cover cells = LineCover(from, to);
  cells.reset(PixelIndex(from.x, from.y));
  cells |= PointCover(to);
  for (int i = 0; i < kPixels; ++i) {
    if (cells.test(i)) PaintFreehand(state, {i % kSide, i / kSide}, pen);
  }
}

// What a press on the canvas says while GET or SET waits for a thumbnail.
Words ArmedPressText(const AppState& state) {
  return state.GetMode ? CanvasPhrase::ArmedPressGet : CanvasPhrase::ArmedPressSet;
}

}  // namespace

void CanvasPress(AppState& state, Shell& shell, Cell cell, unsigned button) {
  if (state.GetMode || state.SetMode || button == 0 || !InCanvas(cell.x, cell.y)) {
    state.PressAccepted = false;
    if (button != 0 && (state.GetMode || state.SetMode)) shell.ShowStatus(ArmedPressText(state));
    return;
  }
  // A press while another button holds a gesture ends that gesture first.
  CancelGesture(state);
  state.PressAccepted = true;
  state.GestureButton = button;
  state.GestureTool = state.CurrentTool;
  state.GestureSymmetry = state.DrawSymmetry;
  state.DragStart = cell;
  state.DragEnd = cell;
  state.GestureRainbow =
      state.RainbowBrush && (state.CurrentTool == kToolFreehand || state.CurrentTool == kToolLine);
  if (state.GestureRainbow) StartRainbow(state, button);
  if (state.CurrentTool == kToolSelect) {
    // Choosing and moving take no history step until the selection is committed.
    SelectionPress(state, shell, cell);
    return;
  }
  const ColourIndex pen = PenOf(state, button);
  state.RedoBeforeGesture = std::move(state.RedoStack);
  state.RedoStack.clear();
  PushUndo(state, shell);
  switch (state.CurrentTool) {
    case kToolFreehand:
      if (state.GestureRainbow) {
        PaintRainbowCells(state, WholeLineCells(cell, cell));
      } else {
        PaintFreehand(state, cell, pen);
      }
      break;
    case kToolFilledCircle:
      state.ActualSizeSurface.FillColour = DisplayColour(pen);
      [[fallthrough]];
    case kToolLine:
    case kToolBox:
    case kToolFilledBox:
    case kToolCircle:
      DrawBand(state, state.CurrentTool);
      state.GestureOpen = true;
      break;
    case kToolFill:
      FloodFill(state, shell, cell.x, cell.y, pen, state.GestureSymmetry);
      break;
    default:
      break;
  }
  RefreshView(shell);
}

void CanvasMove(AppState& state, Shell& shell, Cell cell, unsigned buttons, bool keepShape) {
  if (!InCanvas(cell.x, cell.y)) return;
  shell.UpdateCursorReadout(cell.x, cell.y);
  if (buttons == 0) return;
  if (state.GestureButton != 0 && state.GestureTool == kToolSelect) {
    SelectionMove(state, shell, cell);
    return;
  }
  if (state.GestureButton != 0) {
    if (keepShape) cell = ConstrainedEnd(state.GestureTool, state.DragStart, cell);
    if (state.GestureTool == kToolFreehand) {
      PaintFreehandStroke(state, state.DragEnd, cell, PenOf(state, buttons));
      state.DragEnd = cell;
    } else if (state.GestureOpen) {
      DrawBand(state, state.GestureTool);
      state.DragEnd = cell;
      DrawBand(state, state.GestureTool);
    }
  }
  RefreshView(shell);
}

void CanvasRelease(AppState& state, Shell& shell, Cell cell, unsigned button, bool keepShape) {
  if (state.GestureButton != 0 && button == state.GestureButton) {
    state.RedoBeforeGesture.clear();
    if (state.GestureTool == kToolSelect) {
      SelectionRelease(state, shell, cell);
      state.GestureButton = 0;
      return;
    }
    if (state.GestureOpen && IsShapeTool(state.GestureTool)) {
      DrawBand(state, state.GestureTool);
      state.GestureOpen = false;
      state.DragEnd = ClampedToInt16(cell);
      if (keepShape) {
        state.DragEnd =
            ClampedToInt16(ConstrainedEnd(state.GestureTool, state.DragStart, state.DragEnd));
      }
      const int tool = state.GestureTool;
      const FillStyle fill = tool == kToolFilledCircle ? FillStyle::Solid : FillStyle::Transparent;
      if (state.GestureRainbow) {
        PaintRainbowCells(state, WholeLineCells(state.DragStart, state.DragEnd));
      } else {
        DrawFigure(state, tool, DrawMode::Copy, fill, DisplayColour(PenOf(state, button)));
      }
      ReadBackCanvas(state);
    }
    CancelGesture(state);
  }
  RefreshView(shell);
}

bool CancelDrawing(AppState& state, Shell& shell) {
  if (state.GestureButton == 0) return false;
  if (state.GestureTool == kToolSelect) {
    state.GestureButton = 0;
    CancelSelection(state, shell);
    return true;
  }
  if (!state.UndoStack.empty()) state.Canvas = state.UndoStack.back();
  DropGestureUndo(state, shell);
  RedrawCanvas(state, shell);
  return true;
}

Cell ConstrainedEnd(int tool, Cell a, Cell b) {
  const int dx = b.x - a.x;
  const int dy = b.y - a.y;
  const int side = std::max(std::abs(dx), std::abs(dy));
  const Cell square{a.x + (dx < 0 ? -side : side), a.y + (dy < 0 ? -side : side)};
  switch (tool) {
    case kToolLine:
      // Within 22.5 degrees of an axis the line lies on it; between, on the diagonal.
      // tan 22.5 degrees is about 0.4142 = 29 / 70.
      if (70 * std::abs(dy) <= 29 * std::abs(dx)) return {b.x, a.y};
      if (70 * std::abs(dx) <= 29 * std::abs(dy)) return {a.x, b.y};
      return square;
    case kToolBox:
    case kToolFilledBox:
      return square;
    default:
      return b;
  }
}

void CancelGesture(AppState& state) {
  if (state.GestureOpen) {
    DrawBand(state, state.GestureTool);
    state.GestureOpen = false;
  }
  state.ActualSizeSurface.Mode = DrawMode::Copy;
  state.ActualSizeSurface.Fill = FillStyle::Transparent;
  state.GestureButton = 0;
  state.GestureRainbow = false;
}

}  // namespace zantle
