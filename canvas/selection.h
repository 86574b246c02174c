// The rectangular selection (tool kToolSelect): choosing a rectangle of cells,
// lifting its pixels and moving them, pasting a small picture as a floating
// selection, deleting, committing and cancelling. The state is
// AppState::Selection; the window draws its frame from there. Moving never uses
// the symmetric drawing modes, and nothing goes into the history while the pixels
// float: a committed move, paste or delete is one undo step.
#pragma once

#include <vector>

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

// The gesture of the selection tool, from CanvasPress, CanvasMove and
// CanvasRelease. A press inside the selection grabs it (lifting its pixels, the
// place they leave taking code 0); a press elsewhere commits the selection there
// is and starts framing a new one from that cell. Cells may lie outside 0-31; a
// frame is cut to the canvas and a moved selection is kept inside it.
void SelectionPress(AppState& state, Shell& shell, Cell cell);
void SelectionMove(AppState& state, Shell& shell, Cell cell);
// A click that framed no more than the cell it started on selects nothing.
void SelectionRelease(AppState& state, Shell& shell, Cell cell);

// The arrow keys: moves the selection by (dx, dy) cells, lifting its pixels first,
// as far as the canvas allows. False when there is no selection.
bool NudgeSelection(AppState& state, Shell& shell, int dx, int dy);
// Enter, a press outside, another tool, and every command that changes the canvas
// or writes it elsewhere: floating pixels are put down (one undo step when the
// canvas differs from before the lift) and the selection ends. False when there
// was none. Refreshes the view.
bool CommitSelection(AppState& state, Shell& shell);
// Esc: floating pixels go back where they were lifted from (a pasted picture
// disappears), the canvas is as before the lift, and the selection ends. Leaves
// the history alone. False when there was none.
bool CancelSelection(AppState& state, Shell& shell);
// Delete: the selected cells take code 0 (floating pixels are dropped); one undo
// step when anything changed. The selection stays where it is. False when there
// was none.
bool DeleteSelection(AppState& state, Shell& shell);

// `codes` (`width` x `height`, each no larger than the canvas) float as a new
// selection with its top-left corner on `at`, moved up and left as far as needed
// to lie inside the canvas; the selection before is committed first, and the
// selection tool becomes current so that the picture can be dragged at once.
void PasteFloating(AppState& state, Shell& shell, const std::vector<ColourIndex>& codes, int width,
                   int height, Cell at);

// The codes inside the selection (its floating pixels, or the canvas under it),
// Width x Height; empty when there is no selection.
std::vector<ColourIndex> SelectedCodes(const AppState& state);

}  // namespace zantle
