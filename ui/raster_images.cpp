#include "ui/raster_images.h"

#include <algorithm>

#include "canvas/colour_table.h"

namespace zantle {

QImage SurfaceImage(const Surface& surface) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  for (int y = 0; y < kSide; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kSide; ++x) line[x] = 0xFF000000u | surface.Pixels[PixelIndex(x, y)];
  }
  return image;
}

QImage PictureImage(const Picture& picture) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  for (int y = 0; y < kSide; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kSide; ++x)
      line[x] = 0xFF000000u | DisplayColour(picture[PixelIndex(x, y)]);
  }
  return image;
}

QImage PaletteImage() {
  const auto pixels = PalettePicture();
  QImage image(kPaletteWidth, kPaletteHeight, QImage::Format_RGB32);
  for (int y = 0; y < kPaletteHeight; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kPaletteWidth; ++x) line[x] = 0xFF000000u | pixels[x + kPaletteWidth * y];
  }
  return image;
}

RgbaImage RgbaOfImage(const QImage& image) {
  const QImage argb = image.format() == QImage::Format_ARGB32
                          ? image
                          : image.convertToFormat(QImage::Format_ARGB32);
  RgbaImage rgba{argb.width(), argb.height(), {}};
  rgba.Pixels.resize(std::size_t(rgba.Width) * std::size_t(rgba.Height));
  for (int y = 0; y < rgba.Height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    std::copy(line, line + rgba.Width, rgba.Pixels.begin() + std::ptrdiff_t(y) * rgba.Width);
  }
  return rgba;
}

QImage ImageOfRgba(const RgbaImage& rgba) {
  QImage image(rgba.Width, rgba.Height, QImage::Format_ARGB32);
  for (int y = 0; y < rgba.Height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::copy_n(rgba.Pixels.begin() + std::ptrdiff_t(y) * rgba.Width, rgba.Width, line);
  }
  return image;
}

}  // namespace zantle
