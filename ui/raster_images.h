// Images of the model's rasters for the widgets, one image pixel per raster pixel.
#pragma once

#include <QColor>
#include <QImage>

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

}  // namespace zantle
