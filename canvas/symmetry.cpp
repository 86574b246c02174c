/*
 * Works out the mirror images of a cell for the symmetry modes and unites a cover with the images
 * of all its pixels, so that a figure and its mirrors are painted as one cover; switching the
 * modes only stores them and refreshes the view.
 */
#include "canvas/symmetry.h"

#include "canvas/canvas_view.h"

namespace zantle {
namespace {

// The last row and column index, 31: the mirror of coordinate c is kLast - c.
constexpr int kLast = kSide - 1;

}  // namespace

MirrorImages MirrorImagesOf(Cell cell, Symmetry symmetry) {
  MirrorImages images;
  images.Cells[0] = cell;
  if (symmetry.LeftRight) images.Cells[images.Count++] = {kLast - cell.x, cell.y};
  if (symmetry.TopBottom) images.Cells[images.Count++] = {cell.x, kLast - cell.y};
  if (symmetry.LeftRight && symmetry.TopBottom) {
    images.Cells[images.Count++] = {kLast - cell.x, kLast - cell.y};
  }
  return images;
}

Cover SymmetricCover(const Cover& cover, Symmetry symmetry) {
  // With no mode on, or nothing covered, the cover comes back as it is; otherwise each covered
  // pixel adds its images by setting bits, so a pixel reached twice is still covered once.
  if (!symmetry.Any() || cover.none()) return cover;
  Cover result = cover;
  for (int i = 0; i < kPixels; ++i) {
    if (!cover.test(i)) continue;
    const Cell cell{i % kSide, i / kSide};
    for (const Cell image : MirrorImagesOf(cell, symmetry)) {
      result.set(PixelIndex(image.x, image.y));
    }
  }
  return result;
}

void SetDrawSymmetry(AppState& state, Shell& shell, Symmetry symmetry) {
  state.DrawSymmetry = symmetry;
  RefreshView(shell);
}

}  // namespace zantle
