// Figures drawn on the actual-size surface, in its draw mode: copy gives each
// covered pixel the colour, invert complements its 24 bits. Every figure covers
// each of its pixels exactly once, so drawing it twice in invert mode restores the
// surface. Pixels outside 0-31 are clipped.
#pragma once

#include "core/state.h"

namespace zantle {

// Points are signed 16-bit: a cell far outside the view (a release point, a circle's
// centre) is cut down to that range, which keeps the figure arithmetic below from
// overflowing. Cells inside it are returned as they are.
inline constexpr int kInt16Min = -32768;
inline constexpr int kInt16Max = 32767;
Cell ClampedToInt16(Cell c);

void DrawPoint(Surface& surface, Cell p, Rgb colour);
// The line from a to b, a included and b left out (Bresenham); nothing when a == b.
void DrawLine(Surface& surface, Cell a, Cell b, Rgb colour);
// Outline of the rectangle with corners a and b, both included; nothing when a == b.
void DrawBoxOutline(Surface& surface, Cell a, Cell b, Rgb colour);
// The whole rectangle with corners a and b; nothing when a == b.
void DrawFilledBox(Surface& surface, Cell a, Cell b, Rgb colour);
// Circle of radius r around centre (midpoint circle); with a solid fill style its
// inside takes the surface's fill colour. Nothing when r is 0.
void DrawCircle(Surface& surface, Cell centre, int r, Rgb colour);

}  // namespace zantle
