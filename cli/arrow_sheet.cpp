#include "cli/arrow_sheet.h"

#include <QBuffer>
#include <QImageWriter>

#include "canvas/colour_table.h"

namespace zantle::cli {
namespace {

constexpr int kCodes = 16;

QRgb Opaque(Rgb rgb) {
  return 0xFF000000u | rgb;
}

}  // namespace

QList<QRgb> SheetColourTable() {
  QList<QRgb> table;
  for (int code = 0; code < kCodes; ++code) table << Opaque(DisplayColour(code));
  return table;
}

QImage ArrowsToSheet(const ArrowSet& arrows, std::optional<int> slot) {
  const int first = slot.value_or(0);
  const int count = slot ? 1 : kSlots;
  QImage sheet(kSide * count, kSide, QImage::Format_Indexed8);
  sheet.setColorTable(SheetColourTable());
  for (int y = 0; y < kSide; ++y) {
    uchar* line = sheet.scanLine(y);
    for (int s = 0; s < count; ++s) {
      for (int x = 0; x < kSide; ++x) line[kSide * s + x] = arrows[first + s][PixelIndex(x, y)];
    }
  }
  return sheet;
}

QByteArray EncodeSheetPng(const QImage& sheet) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.write(sheet);
  return bytes;
}

}  // namespace zantle::cli
