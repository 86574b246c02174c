/*
 * Runs the selection tool over state.Selection. A press, drag and release frames a rectangle. The
 * first move or nudge lifts it into floating Pixels over Under, which is the canvas with the
 * lifted area set to 0, and keeps the canvas from before the lift in Before. Each placement
 * recomposes Canvas from Under and Pixels, so the canvas always shows the selection where it now
 * lies. CommitSelection ends it and pushes Before as one undo step when the canvas changed;
 * CancelSelection restores Before; DeleteSelection leaves Under.
 */
#include "canvas/selection.h"

#include <algorithm>
#include <cstdlib>

#include "canvas/colour_table.h"
#include "canvas/history.h"

namespace zantle {
namespace {

bool Inside(const CanvasSelection& selection, Cell cell) {
  return selection.Active && cell.x >= selection.X && cell.x < selection.X + selection.Width &&
         cell.y >= selection.Y && cell.y < selection.Y + selection.Height;
}

// The surface mirrors the canvas again, without ending the gesture in progress
// (RedrawCanvas would), and the view follows.
void ShowCanvas(AppState& state, Shell& shell) {
  for (int i = 0; i < kPixels; ++i)
    state.ActualSizeSurface.Pixels[i] = DisplayColour(state.Canvas[i]);
  shell.RefreshView();
}

// The canvas becomes Under with the floating pixels laid over it at (X, Y).
void Compose(AppState& state) {
  const CanvasSelection& s = state.Selection;
  // Starting from Under each time leaves no trace of the previous position.
  state.Canvas = s.Under;
  for (int y = 0; y < s.Height; ++y) {
    // The rows stay in range because PlaceAt and PasteFloating clamp X + Width and Y + Height to
    // kSide.
    std::copy_n(s.Pixels.begin() + s.Width * y, s.Width,
                state.Canvas.begin() + PixelIndex(s.X, s.Y + y));
  }
}

// Lifts the selected cells off the canvas: they float, and the place they leave
// takes code 0 (seen once they are moved away).
void Lift(AppState& state) {
  CanvasSelection& s = state.Selection;
  // Only the first lift records Before and Under; later moves keep the canvas from before the
  // whole move.
  if (s.Floating) return;
  s.Pixels.assign(static_cast<std::size_t>(s.Width) * s.Height, 0);
  s.Before = state.Canvas;
  s.Under = state.Canvas;
  for (int y = 0; y < s.Height; ++y) {
    for (int x = 0; x < s.Width; ++x) {
      ColourIndex& cell = s.Under[PixelIndex(s.X + x, s.Y + y)];
      s.Pixels[x + s.Width * y] = cell;
      cell = 0;
    }
  }
  s.Floating = true;
}

// Puts the floating selection's corner on (x, y), kept inside the canvas.
void PlaceAt(AppState& state, Shell& shell, int x, int y) {
  CanvasSelection& s = state.Selection;
  // For example, Width 10 and x 25 give 22, so the right edge stays on column 31.
  x = std::clamp(x, 0, kSide - s.Width);
  y = std::clamp(y, 0, kSide - s.Height);
  if (x == s.X && y == s.Y) return;
  s.X = x;
  s.Y = y;
  Compose(state);
  ShowCanvas(state, shell);
}

Cell ClampedToCanvas(Cell cell) {
  return {std::clamp(cell.x, 0, kSide - 1), std::clamp(cell.y, 0, kSide - 1)};
}

void EndSelection(CanvasSelection& s) {
  s.Active = false;
  s.Floating = false;
  s.Pixels.clear();
  s.Dragging = CanvasSelection::Drag::None;
}

}  // namespace

void SelectionPress(AppState& state, Shell& shell, Cell cell) {
  CanvasSelection& s = state.Selection;
  // A press inside starts a move; a press outside commits the old selection and frames a new one.
  if (Inside(s, cell)) {
    Lift(state);
    s.Grab = {cell.x - s.X, cell.y - s.Y};
    s.Dragging = CanvasSelection::Drag::Moving;
    return;
  }
  CommitSelection(state, shell);
  // A press off the canvas still commits the old selection but starts no new one.
  if (!InCanvas(cell.x, cell.y)) return;
  s.Active = true;
  s.X = cell.x;
  s.Y = cell.y;
  s.Width = 1;
  s.Height = 1;
  // When framing, Grab holds the fixed corner; when moving, it holds the offset of the pressed
  // cell inside the selection.
  s.Grab = cell;
  s.Dragging = CanvasSelection::Drag::Framing;
  shell.RefreshView();
}

void SelectionMove(AppState& state, Shell& shell, Cell cell) {
  CanvasSelection& s = state.Selection;
  if (s.Dragging == CanvasSelection::Drag::Framing) {
    // For example, Grab (5, 5) and cell (2, 40) clamp to (2, 31), giving X 2, Y 5, Width 4, Height
    // 27.
    const Cell end = ClampedToCanvas(cell);
    s.X = std::min(s.Grab.x, end.x);
    s.Y = std::min(s.Grab.y, end.y);
    s.Width = std::abs(end.x - s.Grab.x) + 1;
    s.Height = std::abs(end.y - s.Grab.y) + 1;
    shell.RefreshView();
  } else if (s.Dragging == CanvasSelection::Drag::Moving) {
    PlaceAt(state, shell, cell.x - s.Grab.x, cell.y - s.Grab.y);
  }
}

void SelectionRelease(AppState& state, Shell& shell, Cell cell) {
  CanvasSelection& s = state.Selection;
  // The release cell is applied first, as a last move.
  SelectionMove(state, shell, cell);
  // A frame of one cell, such as a click, deselects instead.
  if (s.Dragging == CanvasSelection::Drag::Framing && s.Width == 1 && s.Height == 1) {
    EndSelection(s);
  }
  s.Dragging = CanvasSelection::Drag::None;
  shell.RefreshView();
}

bool NudgeSelection(AppState& state, Shell& shell, int dx, int dy) {
  CanvasSelection& s = state.Selection;
  if (!s.Active) return false;
  // Lifts as a drag would; at the edge, PlaceAt's clamp leaves the selection where it is.
  Lift(state);
  PlaceAt(state, shell, s.X + dx, s.Y + dy);
  return true;
}

bool CommitSelection(AppState& state, Shell& shell) {
  CanvasSelection& s = state.Selection;
  if (!s.Active) return false;
  const bool floating = s.Floating;
  EndSelection(s);
  // Before survives EndSelection. A selection that was never lifted, or one moved back to where it
  // started, pushes no step.
  if (floating && state.Canvas != s.Before) PushUndoOf(state, shell, s.Before);
  shell.RefreshView();
  return true;
}

bool CancelSelection(AppState& state, Shell& shell) {
  CanvasSelection& s = state.Selection;
  if (!s.Active) return false;
  if (s.Floating) state.Canvas = s.Before;
  EndSelection(s);
  ShowCanvas(state, shell);
  return true;
}

bool DeleteSelection(AppState& state, Shell& shell) {
  CanvasSelection& s = state.Selection;
  if (!s.Active) return false;
  // For a lifted selection, the step goes back to the canvas before the lift, so a move followed
  // by a delete is one undo.
  const Snapshot before = s.Floating ? s.Before : state.Canvas;
  if (s.Floating) {
    // Under already holds 0 where the cells were lifted.
    state.Canvas = s.Under;
    s.Floating = false;
    s.Pixels.clear();
  } else {
    for (int y = 0; y < s.Height; ++y) {
      std::fill_n(state.Canvas.begin() + PixelIndex(s.X, s.Y + y), s.Width, ColourIndex{0});
    }
  }
  // No step when nothing changed, for example when every selected cell was already 0.
  if (state.Canvas != before) PushUndoOf(state, shell, before);
  ShowCanvas(state, shell);
  return true;
}

void PasteFloating(AppState& state, Shell& shell, const std::vector<ColourIndex>& codes, int width,
                   int height, Cell at) {
  CommitSelection(state, shell);
  CanvasSelection& s = state.Selection;
  s.Active = true;
  // Input larger than the canvas is cropped at its top-left; cells with no input stay 0.
  s.Width = std::clamp(width, 1, kSide);
  s.Height = std::clamp(height, 1, kSide);
  s.X = std::clamp(at.x, 0, kSide - s.Width);
  s.Y = std::clamp(at.y, 0, kSide - s.Height);
  s.Pixels.assign(static_cast<std::size_t>(s.Width) * s.Height, 0);
  for (int y = 0; y < s.Height && y < height; ++y) {
    for (int x = 0; x < s.Width && x < width; ++x) {
      s.Pixels[x + s.Width * y] = codes[x + static_cast<std::size_t>(width) * y];
    }
  }
  // Both are the whole present canvas: the paste covers cells, but nothing is lifted from it.
  s.Before = state.Canvas;
  s.Under = state.Canvas;
  s.Floating = true;
  s.Dragging = CanvasSelection::Drag::None;
  Compose(state);
  // Switches to the selection tool so that the paste can be dragged, remembering the previous
  // tool.
  if (state.CurrentTool != kToolSelect) {
    state.PreviousTool = state.CurrentTool;
    state.CurrentTool = kToolSelect;
    shell.MarkCurrentTool();
  }
  ShowCanvas(state, shell);
}

std::vector<ColourIndex> SelectedCodes(const AppState& state) {
  const CanvasSelection& s = state.Selection;
  if (!s.Active) return {};
  if (s.Floating) return s.Pixels;
  std::vector<ColourIndex> codes;
  codes.reserve(static_cast<std::size_t>(s.Width) * s.Height);
  for (int y = 0; y < s.Height; ++y) {
    for (int x = 0; x < s.Width; ++x) codes.push_back(state.Canvas[PixelIndex(s.X + x, s.Y + y)]);
  }
  return codes;
}

}  // namespace zantle
