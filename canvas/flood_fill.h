// The fill tool's flood fill over canvas codes, by the editor's own neighbour rule:
// a cell looks left and right only when 1 <= x <= 30 and up and down only when
// 1 <= y <= 30; the pressed cell is filled only when a neighbour leads back to it.
#pragma once

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

// Marks (FillMarks) every cell reachable from (x, y) through cells of the pressed
// cell's code, writes `pen` into them and redraws the canvas. Under `symmetry` each
// mirror image of (x, y) is a seed as well and marks its own region by the same
// rule, from the code of its own cell; all regions are marked on the canvas as it
// was before the fill, and then their union takes the pen.
void FloodFill(AppState& state, Shell& shell, int x, int y, ColourIndex pen,
               Symmetry symmetry = {});
// The marking step alone (an explicit stack; no deep recursion): marks every cell
// reachable from (x, y) in one or more steps through cells of `target`, leaving
// other marks as they are. The start cell is marked only when a step leads back.
void FillSpread(AppState& state, int x, int y, ColourIndex target);

}  // namespace zantle
