// Figures drawn on the actual-size surface, in its draw mode: copy gives each
// covered pixel the colour, invert complements its 24 bits. Every figure covers
// each of its pixels exactly once, so drawing it twice in invert mode restores the
// surface. Pixels outside 0-31 are clipped.
//
// Each figure is also available as its cover, the set of surface pixels it paints,
// so that a group of figures (a line and its end point, a figure and its mirror
// images) can be united first and painted once: in invert mode a pixel covered by
// two figures of the group is then inverted once, not twice.
#pragma once

#include <array>
#include <bitset>

#include "core/state.h"

namespace zantle {

// Points are signed 16-bit: a cell far outside the view (a release point, a circle's
// centre) is cut down to that range, which keeps the figure arithmetic below from
// overflowing. Cells inside it are returned as they are.
inline constexpr int kInt16Min = -32768;
inline constexpr int kInt16Max = 32767;
Cell ClampedToInt16(Cell c);

// Surface pixels, bit x + 32 * y for pixel (x, y).
using Cover = std::bitset<kPixels>;

Cover PointCover(Cell p);

// The cells of the line from a to b that lie inside the canvas, in the order the
// line runs from a: a included, b left out (Bresenham); none when a == b. The line
// runs one way in x and in y, so at most 63 of its cells are inside; the list has
// room for one more (the end point, for the callers that add it).
struct LineCells {
  std::array<Cell, 2 * kSide> Cells;
  int Count = 0;
  const Cell* begin() const { return Cells.data(); }
  const Cell* end() const { return Cells.data() + Count; }
};
LineCells LineCellsOf(Cell a, Cell b);
// The same cells as a cover.
Cover LineCover(Cell a, Cell b);
// Outline of the rectangle with corners a and b, both included; nothing when a == b.
Cover BoxOutlineCover(Cell a, Cell b);
// The whole rectangle with corners a and b; nothing when a == b.
Cover FilledBoxCover(Cell a, Cell b);
// Circle of radius r around centre (midpoint circle): its outline, and on each row
// what lies strictly between the outline's two runs. Both empty when r is 0.
struct CircleCovers {
  Cover Outline;
  Cover Inside;
};
CircleCovers CircleCover(Cell centre, int r);

// Paints every covered pixel once in the surface's draw mode: the colour in copy
// mode, the complement of the pixel in invert mode.
void PaintCover(Surface& surface, const Cover& cover, Rgb colour);

// One point painted at once.
void DrawPoint(Surface& surface, Cell p, Rgb colour);

}  // namespace zantle
