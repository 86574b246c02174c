// Images of the model's rasters for the widgets, one image pixel per raster pixel,
// and outside pictures as the plain buffers the model maps to codes. QtGui only:
// zantle-cli shares it.
#pragma once

#include <QColor>
#include <QImage>

#include "canvas/image_codes.h"
#include "core/state.h"

namespace zantle {

inline QColor ToQColor(Rgb rgb) {
  return QColor::fromRgb(0xFF000000u | rgb);
}
inline Rgb FromQColor(const QColor& c) {
  return c.rgb() & 0x00FFFFFFu;
}

// The actual-size surface, 32 x 32, Format_RGB32.
QImage SurfaceImage(const Surface& surface);
// A picture of colour codes in their display colours (black for codes 14 and 15).
QImage PictureImage(const Picture& picture);
// The 112 x 32 palette swatch picture.
QImage PaletteImage();

// An outside picture's pixels for the colour mapping: any format, straight alpha.
RgbaImage RgbaOfImage(const QImage& image);
// The other way, Format_ARGB32 (straight alpha): what the clipboard is given.
QImage ImageOfRgba(const RgbaImage& rgba);

}  // namespace zantle
