#include "ui/raster_images.h"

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

}  // namespace zantle
