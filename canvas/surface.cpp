#include "canvas/surface.h"

#include <algorithm>
#include <cstdlib>

namespace zantle {
namespace {

// Figures first collect their pixels in a cover and then paint each of them once,
// whatever the algorithm visits twice.
void Mark(Cover& cover, long long x, long long y) {
  if (x >= 0 && x < kSide && y >= 0 && y < kSide) {
    cover.set(PixelIndex(static_cast<int>(x), static_cast<int>(y)));
  }
}

// Rows and columns [lo, hi] of a figure, cut down to the canvas.
int FirstInside(int lo) {
  return std::max(lo, 0);
}
int LastInside(int hi) {
  return std::min(hi, kSide - 1);
}

}  // namespace

Cell ClampedToInt16(Cell c) {
  return {std::clamp(c.x, kInt16Min, kInt16Max), std::clamp(c.y, kInt16Min, kInt16Max)};
}

Cover PointCover(Cell p) {
  Cover cover;
  Mark(cover, p.x, p.y);
  return cover;
}

LineCells LineCellsOf(Cell a, Cell b) {
  a = ClampedToInt16(a);
  b = ClampedToInt16(b);
  LineCells cells;
  const int dx = std::abs(b.x - a.x);
  const int dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1;
  const int sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  for (int x = a.x, y = a.y; x != b.x || y != b.y;) {
    if (InCanvas(x, y) && cells.Count < int(cells.Cells.size()))
      cells.Cells[cells.Count++] = {x, y};
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  return cells;
}

Cover LineCover(Cell a, Cell b) {
  Cover cover;
  for (const Cell c : LineCellsOf(a, b)) cover.set(PixelIndex(c.x, c.y));
  return cover;
}

Cover BoxOutlineCover(Cell a, Cell b) {
  Cover cover;
  if (a == b) return cover;
  const int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
  const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
  for (int x = FirstInside(left); x <= LastInside(right); ++x) {
    Mark(cover, x, top);
    Mark(cover, x, bottom);
  }
  for (int y = FirstInside(top); y <= LastInside(bottom); ++y) {
    Mark(cover, left, y);
    Mark(cover, right, y);
  }
  return cover;
}

Cover FilledBoxCover(Cell a, Cell b) {
  Cover cover;
  if (a == b) return cover;
  for (int y = FirstInside(std::min(a.y, b.y)); y <= LastInside(std::max(a.y, b.y)); ++y) {
    for (int x = FirstInside(std::min(a.x, b.x)); x <= LastInside(std::max(a.x, b.x)); ++x) {
      Mark(cover, x, y);
    }
  }
  return cover;
}

CircleCovers CircleCover(Cell centre, int r) {
  CircleCovers covers;
  if (r <= 0) return covers;
  r = std::min(r, kInt16Max - kInt16Min);
  centre = ClampedToInt16(centre);
  const long long cx = centre.x, cy = centre.y;
  Cover& outline = covers.Outline;
  // Per canvas row: the largest |dx| of an outline pixel on it, -1 for none.
  std::array<long long, kSide> halfWidth{};
  halfWidth.fill(-1);
  auto plot = [&](long long dx, long long dy) {
    const long long y = cy + dy;
    if (y >= 0 && y < kSide) halfWidth[y] = std::max(halfWidth[y], std::llabs(dx));
    Mark(outline, cx + dx, y);
  };
  // Midpoint circle over one octant, mirrored into the other seven.
  long long x = r, y = 0, err = 1 - static_cast<long long>(r);
  while (x >= y) {
    for (long long sx : {-1, 1}) {
      for (long long sy : {-1, 1}) {
        plot(sx * x, sy * y);
        plot(sx * y, sy * x);
      }
    }
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
  // The inside: on each row, what lies strictly between the outline's two runs.
  for (int row = 0; row < kSide; ++row) {
    for (int col = 0; col < kSide; ++col) {
      if (std::llabs(col - cx) < halfWidth[row] && !outline.test(PixelIndex(col, row))) {
        covers.Inside.set(PixelIndex(col, row));
      }
    }
  }
  return covers;
}

void PaintCover(Surface& surface, const Cover& cover, Rgb colour) {
  if (cover.none()) return;
  for (int i = 0; i < kPixels; ++i) {
    if (!cover.test(i)) continue;
    Rgb& pixel = surface.Pixels[i];
    pixel = surface.Mode == DrawMode::Invert ? (~pixel & 0xFFFFFFu) : (colour & 0xFFFFFFu);
  }
}

void DrawPoint(Surface& surface, Cell p, Rgb colour) {
  PaintCover(surface, PointCover(p), colour);
}

}  // namespace zantle
