/*
 * Turns outside RGBA pixels into editor colour codes. Each pixel goes through CodeOfPixel: below
 * half opacity it becomes code 0, otherwise it becomes the nearest of the 14 editor colours in
 * Oklab. The Oklab table for those colours is built once, on first use, from DisplayColour.
 * MapImageToCodes first classifies the picture by size alone with FitOfSize, then demotes a buffer
 * whose length disagrees with its size to Empty. It then maps a Corner picture pixel for cell, or
 * a Whole one block by block; both paths go through a CodeCache made fresh for each call.
 */
#include "canvas/image_codes.h"

#include <array>
#include <cmath>

#include "canvas/canvas_phrases.h"
#include "canvas/colour_table.h"

namespace zantle {
namespace {

constexpr int kEditorColours = 14;

struct Oklab {
  double L;
  double A;
  double B;
};

// sRGB byte to linear light, by the sRGB transfer curve.
const std::array<double, 256>& LinearOfByte() {
  // Built once, on first call, by the static's initialiser; later calls only index the table.
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const double c = i / 255.0;
      // For example, byte 128 gives c ≈ 0.502 and linear ≈ 0.216; bytes up to 10 stay on the
      // straight part, c / 12.92.
      t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  return table;
}

// Ottosson's Oklab from linear sRGB: a matrix to cone responses, a cube root, a
// second matrix.
Oklab OklabOf(Rgb rgb) {
  const auto& linear = LinearOfByte();
  // `rgb` is 0xRRGGBB, so red is bits 16-23 and blue the lowest byte.
  const double r = linear[(rgb >> 16) & 0xFF];
  const double g = linear[(rgb >> 8) & 0xFF];
  const double b = linear[rgb & 0xFF];
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

const std::array<Oklab, kEditorColours>& EditorColoursInOklab() {
  static const std::array<Oklab, kEditorColours> table = [] {
    std::array<Oklab, kEditorColours> t{};
    for (int code = 0; code < kEditorColours; ++code) t[code] = OklabOf(DisplayColour(code));
    return t;
  }();
  return table;
}

// Remembers the codes of recent pixel values: pictures hold few colours, and an
// enlargement repeats each one k * k times.
class CodeCache {
 public:
  ColourIndex CodeOf(std::uint32_t argb) {
    // The multiply wraps modulo 2^32, and the shift keeps its top 12 bits, a slot from 0 to 4,095;
    // for example, argb 1 lands in slot 2,531.
    const std::size_t slot = (argb * 2654435761u) >> (32 - kBits);
    // A different value in the same slot simply replaces it, so the cache only saves work and
    // never changes a code.
    if (!known_[slot] || keys_[slot] != argb) {
      known_[slot] = true;
      keys_[slot] = argb;
      codes_[slot] = CodeOfPixel(argb);
    }
    return codes_[slot];
  }

 private:
  static constexpr int kBits = 12;
  std::array<std::uint32_t, 1 << kBits> keys_{};
  std::array<ColourIndex, 1 << kBits> codes_{};
  std::array<bool, 1 << kBits> known_{};
};

// The codes of a picture no larger than its target, pixel for cell.
void MapPixelForCell(const RgbaImage& image, ImageCodes& out) {
  CodeCache cache;
  out.Width = image.Width;
  out.Height = image.Height;
  out.Codes.resize(image.Pixels.size());
  for (std::size_t i = 0; i < image.Pixels.size(); ++i)
    out.Codes[i] = cache.CodeOf(image.Pixels[i]);
}

// The codes of a k-times enlargement, one a block; false when a block maps to more
// than one code.
bool MapBlocks(const RgbaImage& image, int k, int cellsWide, int cellsHigh, ImageCodes& out) {
  CodeCache cache;
  out.Width = cellsWide;
  out.Height = cellsHigh;
  out.Codes.assign(std::size_t(cellsWide) * cellsHigh, 0);
  for (int cy = 0; cy < cellsHigh; ++cy) {
    for (int cx = 0; cx < cellsWide; ++cx) {
      // The index of the block's top-left pixel; for example, k = 4, a 128-pixel-wide image and
      // cell (2, 1) give 1 * 4 * 128 + 2 * 4 = 520.
      const std::size_t corner = std::size_t(cy) * k * image.Width + std::size_t(cx) * k;
      const ColourIndex code = cache.CodeOf(image.Pixels[corner]);
      for (int y = 0; y < k; ++y) {
        const std::uint32_t* row = image.Pixels.data() + corner + std::size_t(y) * image.Width;
        for (int x = 0; x < k; ++x) {
          // Equal raw values skip the lookup; unequal pixels still pass when they map to the same
          // code as the corner.
          if (row[x] != image.Pixels[corner] && cache.CodeOf(row[x]) != code) return false;
        }
      }
      // Written only once the whole block agrees; on false the caller throws `out` away.
      out.Codes[std::size_t(cx) + std::size_t(cy) * cellsWide] = code;
    }
  }
  return true;
}

}  // namespace

ColourIndex NearestEditorCode(Rgb rgb) {
  const Oklab p = OklabOf(rgb);
  const auto& table = EditorColoursInOklab();
  int best = 0;
  double bestDistance = 0;
  for (int code = 0; code < kEditorColours; ++code) {
    const double dl = p.L - table[code].L;
    const double da = p.A - table[code].A;
    const double db = p.B - table[code].B;
    const double distance = dl * dl + da * da + db * db;  // squared: the order is the same
    // Code 0 seeds the search, and the strict < keeps the lower code on a tie.
    if (code == 0 || distance < bestDistance) {
      best = code;
      bestDistance = distance;
    }
  }
  return static_cast<ColourIndex>(best);
}

ColourIndex CodeOfPixel(std::uint32_t argb) {
  // The top byte is alpha; for example, 0x7F...... gives code 0 whatever its colour.
  if ((argb >> 24) < 128) return 0;
  return NearestEditorCode(argb & 0x00FFFFFFu);
}

ImageFit FitOfSize(int width, int height, int cellsWide, int cellsHigh, int* scale) {
  if (scale) *scale = 1;
  // The checks run in order. For 32 x 32 this gives 32 x 32 Whole; 20 x 20 gives Corner; 128 x 128
  // gives Whole with k = 4; 64 x 32 and 40 x 40 give WrongSize.
  if (width <= 0 || height <= 0) return ImageFit::Empty;
  if (width == cellsWide && height == cellsHigh) return ImageFit::Whole;
  if (width <= cellsWide && height <= cellsHigh) return ImageFit::Corner;
  // k is 0 only when width < cellsWide, and then width % cellsWide is nonzero, so WrongSize
  // follows.
  const int k = width / cellsWide;
  if (width % cellsWide != 0 || height != k * cellsHigh || k > kMaxEnlargement) {
    return ImageFit::WrongSize;
  }
  if (scale) *scale = k;
  return ImageFit::Whole;
}

ImageCodes MapImageToCodes(const RgbaImage& image, int cellsWide, int cellsHigh) {
  ImageCodes out;
  int k = 1;
  out.Fit = FitOfSize(image.Width, image.Height, cellsWide, cellsHigh, &k);
  if (out.Fit != ImageFit::Empty &&
      image.Pixels.size() != std::size_t(image.Width) * std::size_t(image.Height)) {
    out.Fit = ImageFit::Empty;  // a buffer that does not hold its own size
  }
  if (out.Fit == ImageFit::Corner) {
    MapPixelForCell(image, out);
  } else if (out.Fit == ImageFit::Whole) {
    out.Scale = k;
    if (!MapBlocks(image, k, cellsWide, cellsHigh, out)) {
      // Cleared so that a refusal carries no codes and Width and Height are 0.
      out = ImageCodes{};
      out.Fit = ImageFit::NotBlocks;
    }
  }
  return out;
}

Words CanvasImageRefusalText(ImageFit fit, int width, int height) {
  const Words size(CanvasPhrase::PictureSize, {Words::Number(width), Words::Number(height)});
  Words why;
  switch (fit) {
    case ImageFit::NotBlocks:
      // Names the block side the width implies; for example, a 128-pixel width gives 4.
      why = Words(CanvasPhrase::ImageNotBlocks, {size, Words::Number(width / kSide)});
      break;
    case ImageFit::Empty:
      why = CanvasPhrase::ImageEmpty;
      break;
    default:
      why = Words(CanvasPhrase::ImageWrongSize, {size});
      break;
  }
  // The second line gives the largest side taken, kSide * kMaxEnlargement.
  return Words::Lines(
      {why, Words(CanvasPhrase::ImageSizesTaken, {Words::Number(kSide * kMaxEnlargement)})});
}

}  // namespace zantle
