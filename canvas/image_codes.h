// Pictures from outside the editor (an image file, the clipboard, a PNG given to
// zantle-cli) turned into colour codes: the one mapping from colours to codes that
// every way in shares. No widgets and no image library: the caller hands over the
// pixels as a plain RGBA buffer.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "core/state.h"
#include "core/words.h"

namespace zantle {

// An outside picture's pixels: (x, y) at x + Width * y, x the column from the left
// and y the row from the top; each pixel 0xAARRGGBB with straight (not
// premultiplied) alpha.
struct RgbaImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

// The largest whole-number enlargement that is taken back at its original size: a
// 32 x 32 canvas may arrive as anything from 32 x 32 up to 1024 x 1024.
inline constexpr int kMaxEnlargement = 32;

// The editor colour nearest to `rgb` (0xRRGGBB) among all 14, code 0's green
// included. Nearest means the smallest Euclidean distance in the Oklab colour space
// (Ottosson 2020), a perceptual space: equal distances there look about equally
// different, so dark greys, the flash greys and the close rainbow yellows are told
// apart the way the eye tells them apart. On a tie the lower code wins. Every editor
// colour gives its own code.
ColourIndex NearestEditorCode(Rgb rgb);

// The code of one outside pixel (0xAARRGGBB): 0 when it is less than half opaque
// (alpha below 128), else the nearest editor colour of its colour, alpha ignored.
ColourIndex CodeOfPixel(std::uint32_t argb);

// How an outside picture of some size fits a target of cells (32 x 32 for the
// canvas, 256 x 32 for the sheet of eight arrows).
enum class ImageFit {
  Whole,      // the target's size, or a whole-number enlargement of it (k x k pixels a cell)
  Corner,     // no larger than the target either way, and smaller one way: its own size
  Empty,      // no pixels at all
  WrongSize,  // neither: too large, or larger without being a whole enlargement
  NotBlocks,  // an enlargement's size, but some k x k block does not hold one code
};

// The fit that a picture of `width` x `height` pixels can have, from its size alone
// (so that a reader can refuse a picture before decoding it). NotBlocks never comes
// from here. `scale` receives k for Whole (1 for the target's own size), else 1.
ImageFit FitOfSize(int width, int height, int cellsWide, int cellsHigh, int* scale = nullptr);

// An outside picture mapped to codes.
struct ImageCodes {
  ImageFit Fit = ImageFit::Empty;
  int Scale = 1;                   // Whole: pixels per cell side; else 1
  int Width = 0;                   // cells covered: the target for Whole, the picture's
  int Height = 0;                  //   own size for Corner, 0 when refused
  std::vector<ColourIndex> Codes;  // cell (x, y) at x + Width * y
  bool Usable() const { return Fit == ImageFit::Whole || Fit == ImageFit::Corner; }
};

// Maps `image` onto a target of `cellsWide` x `cellsHigh` cells. A Whole picture
// becomes the target's cells: with k > 1 each k x k block must map to one code (a
// screenshot of the zoomed view, an enlargement made in a paint program), and the
// block's code is the cell's. A Corner picture keeps its own size, pixel for cell;
// the caller puts it at the top-left corner and keeps the rest. Every pixel goes
// through CodeOfPixel. Refused pictures (Empty, WrongSize, NotBlocks) give no codes.
ImageCodes MapImageToCodes(const RgbaImage& image, int cellsWide = kSide, int cellsHigh = kSide);

// Why a picture of `width` x `height` pixels cannot go on the canvas (the first
// line), then which sizes can, one a line, for a message box.
Words CanvasImageRefusalText(ImageFit fit, int width, int height);

}  // namespace zantle
