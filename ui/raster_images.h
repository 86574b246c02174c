// Images of the model's rasters for the widgets, one image pixel per raster pixel,
// and outside pictures as the plain buffers the model maps to codes. QtGui only:
// zantle-cli shares it.
#pragma once

#include <QColor>
#include <QImage>

#include "canvas/colour_table.h"
#include "canvas/image_codes.h"
#include "core/state.h"

namespace zantle {

// An editor colour as an opaque Qt pixel.
constexpr QRgb OpaquePixel(Rgb rgb) {
  return 0xFF000000u | rgb;
}
inline QColor ToQColor(Rgb rgb) {
  return QColor::fromRgb(OpaquePixel(rgb));
}
inline Rgb FromQColor(const QColor& c) {
  return c.rgb() & 0x00FFFFFFu;
}

// A raster of `width` x `height` editor colours, pixel (x, y) at x + width * y, as
// an opaque Format_RGB32 image. Every image below is made by it.
QImage RgbImage(const Rgb* pixels, int width, int height);

// The actual-size surface, 32 x 32, Format_RGB32.
QImage SurfaceImage(const Surface& surface);
// A picture of colour codes in their display colours (black for codes 14 and 15).
QImage PictureImage(const Picture& picture);
// The 112 x 32 palette swatch picture, each swatch in `colours` of its code.
QImage PaletteImage(const std::array<Rgb, 256>& colours = kDisplayColours);

// An outside picture's pixels for the colour mapping: any format, straight alpha.
RgbaImage RgbaOfImage(const QImage& image);
// The other way, Format_ARGB32 (straight alpha): what the clipboard is given.
QImage ImageOfRgba(const RgbaImage& rgba);

}  // namespace zantle
