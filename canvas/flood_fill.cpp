#include "canvas/flood_fill.h"

#include <vector>

#include "canvas/canvas_view.h"
#include "canvas/symmetry.h"

namespace zantle {
namespace {

constexpr std::int16_t kMarked = -1;

}  // namespace

void FloodFill(AppState& state, Shell& shell, int x, int y, ColourIndex pen, Symmetry symmetry) {
  if (!InCanvas(x, y)) return;
  state.FillMarks.fill(0);
  // The canvas is written only after every seed has marked its region. A seed whose
  // region meets cells another seed already marked stops there, and loses nothing:
  // those cells hold its own target code, so everything beyond them was marked from
  // them already.
  for (const Cell seed : MirrorImagesOf({x, y}, symmetry)) {
    FillSpread(state, seed.x, seed.y, state.Canvas[PixelIndex(seed.x, seed.y)]);
  }
  for (int i = 0; i < kPixels; ++i) {
    if (state.FillMarks[i] == kMarked) state.Canvas[i] = pen;
  }
  RedrawCanvas(state, shell);
}

void FillSpread(AppState& state, int x, int y, ColourIndex target) {
  if (!InCanvas(x, y)) return;
  // Cells still to look around from. Every cell enters once, when it is marked,
  // so the stack never holds more than the start cell and 1,024 marked cells.
  std::vector<Cell> pending;
  pending.reserve(kPixels + 1);
  pending.push_back({x, y});
  auto visit = [&](int nx, int ny) {
    const int i = PixelIndex(nx, ny);
    if (state.Canvas[i] == target && state.FillMarks[i] != kMarked) {
      state.FillMarks[i] = kMarked;
      pending.push_back({nx, ny});
    }
  };
  while (!pending.empty()) {
    const Cell c = pending.back();
    pending.pop_back();
    // Edge cells look only along their edge; corners look nowhere.
    if (c.x >= 1 && c.x <= kSide - 2) {
      visit(c.x - 1, c.y);
      visit(c.x + 1, c.y);
    }
    if (c.y >= 1 && c.y <= kSide - 2) {
      visit(c.x, c.y - 1);
      visit(c.x, c.y + 1);
    }
  }
}

}  // namespace zantle
