/*
 * Converts between the model's rasters and Qt images. Every editor-colour raster goes through
 * RgbImage, which writes one opaque 32-bit pixel per raster pixel, row by row. RgbaOfImage and
 * ImageOfRgba copy 32-bit ARGB pixels between a QImage and an RgbaImage buffer laid out row after
 * row.
 */
#include "ui/raster_images.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "canvas/colour_table.h"

namespace zantle {

QImage RgbImage(const Rgb* pixels, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    // Each row is written through scanLine, so the image's own row stride is respected.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Row y of the source starts at width * y. The product is taken in ptrdiff_t, not int.
    const Rgb* row = pixels + std::ptrdiff_t(width) * y;
    for (int x = 0; x < width; ++x) line[x] = OpaquePixel(row[x]);
  }
  return image;
}

QImage SurfaceImage(const Surface& surface) {
  return RgbImage(surface.Pixels.data(), kSide, kSide);
}

QImage PictureImage(const Picture& picture) {
  // Each picture code is mapped through DisplayColour into a local buffer, which RgbImage then
  // reads as a kSide x kSide raster.
  std::array<Rgb, kPixels> colours{};
  std::transform(picture.begin(), picture.end(), colours.begin(), DisplayColour);
  return RgbImage(colours.data(), kSide, kSide);
}

QImage PaletteImage(const std::array<Rgb, 256>& colours) {
  const auto pixels = PalettePicture(colours);
  return RgbImage(pixels.data(), kPaletteWidth, kPaletteHeight);
}

RgbaImage RgbaOfImage(const QImage& image) {
  // An image already in Format_ARGB32 is used as it is; any other format is converted, so every
  // pixel copied below is straight-alpha 0xAARRGGBB.
  const QImage argb = image.format() == QImage::Format_ARGB32
                          ? image
                          : image.convertToFormat(QImage::Format_ARGB32);
  RgbaImage rgba{argb.width(), argb.height(), {}};
  // The buffer is sized before the copy, so each row can be copied into place at y * Width.
  rgba.Pixels.resize(std::size_t(rgba.Width) * std::size_t(rgba.Height));
  for (int y = 0; y < rgba.Height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    std::copy(line, line + rgba.Width, rgba.Pixels.begin() + std::ptrdiff_t(y) * rgba.Width);
  }
  return rgba;
}

QImage ImageOfRgba(const RgbaImage& rgba) {
  // The image is made at the buffer's size and each row is copied from y * Width, so Pixels must
  // hold at least Width x Height entries.
  QImage image(rgba.Width, rgba.Height, QImage::Format_ARGB32);
  for (int y = 0; y < rgba.Height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::copy_n(rgba.Pixels.begin() + std::ptrdiff_t(y) * rgba.Width, rgba.Width, line);
  }
  return image;
}

}  // namespace zantle
