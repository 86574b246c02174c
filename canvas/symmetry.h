// Symmetric drawing: the mirror images of the cells a drawing tool paints, in
// canvas cells. The drawing tools and the fill apply their pixels through these
// while a symmetry mode is on; whole-canvas edits and GET/SET ignore the modes.
#pragma once

#include <array>

#include "canvas/surface.h"
#include "core/shell.h"
#include "core/state.h"

namespace zantle {

// A cell and its mirror images: the cell itself first, then (31 - x, y) for the
// left-right mode, (x, 31 - y) for the top-bottom mode and (31 - x, 31 - y) for
// both. One, two or four cells, never two of them alike.
struct MirrorImages {
  std::array<Cell, 4> Cells;
  int Count = 1;
  const Cell* begin() const { return Cells.data(); }
  const Cell* end() const { return Cells.data() + Count; }
};
MirrorImages MirrorImagesOf(Cell cell, Symmetry symmetry);

// `cover` united with its mirror images: each pixel of the result is covered once,
// so painting it in invert mode inverts a pixel that a figure and its mirror image
// share once, and painting it twice restores the surface.
Cover SymmetricCover(const Cover& cover, Symmetry symmetry);

// Switches the modes from the Edit menu and refreshes the view, which shows the
// axes while a mode is on. The canvas, the surface and the history stay as they
// are; a gesture in progress keeps the symmetry it started with.
void SetDrawSymmetry(AppState& state, Shell& shell, Symmetry symmetry);

}  // namespace zantle
