/*
 * Builds indexed sheets of pictures and their PNG bytes, and decodes outside picture bytes after
 * checking their size against the target. CodeColourTable supplies the palette for
 * IndexedPictures, whose sheet PngBytes can encode. DecodePicture checks the fit twice: from the
 * header before decoding, and again from the decoded image.
 */
#include "ui/picture_files.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include "canvas/colour_table.h"
#include "ui/raster_images.h"

namespace zantle {
namespace {

constexpr int kCodes = 16;

}  // namespace

QList<QRgb> CodeColourTable() {
  QList<QRgb> table;
  // One entry per code 0 to 15, each made opaque, so the palette index equals the code.
  for (int code = 0; code < kCodes; ++code) table << OpaquePixel(DisplayColour(code));
  return table;
}

QImage IndexedPictures(const Picture* pictures, int count) {
  QImage sheet(kSide * count, kSide, QImage::Format_Indexed8);
  sheet.setColorTable(CodeColourTable());
  for (int y = 0; y < kSide; ++y) {
    uchar* line = sheet.scanLine(y);
    for (int s = 0; s < count; ++s) {
      // Pixel (x, y) of picture s lands in column kSide*s + x, e.g. s = 2, x = 5 gives column
      // 2*kSide + 5.
      for (int x = 0; x < kSide; ++x) line[kSide * s + x] = pictures[s][PixelIndex(x, y)];
    }
  }
  return sheet;
}

QByteArray PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QImageWriter writer(&buffer, "png");
  // An open or encoding failure gives an empty array, which callers can tell from a real PNG.
  if (!buffer.open(QIODevice::WriteOnly) || !writer.write(image)) return {};
  return bytes;
}

DecodedPicture DecodePicture(const QByteArray& bytes, int cellsWide, int cellsHigh) {
  DecodedPicture decoded;
  QByteArray data = bytes;  // QBuffer wants a non-const array; this shares it
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(false);
  if (!reader.canRead()) return decoded;
  const QSize size = reader.size();
  // The header may give no size; then the fit is judged only after decoding.
  if (size.isValid()) {
    decoded.Width = size.width();
    decoded.Height = size.height();
    decoded.Fit = FitOfSize(decoded.Width, decoded.Height, cellsWide, cellsHigh);
    if (decoded.Fit != ImageFit::Whole && decoded.Fit != ImageFit::Corner) {
      decoded.Result = PictureDecode::Refused;
      return decoded;
    }
  }
  const QImage image = reader.read();
  // A failed read keeps Result at Unreadable, along with any size the header gave.
  if (image.isNull()) return decoded;
  decoded.Width = image.width();
  decoded.Height = image.height();
  // Checked again, since the header may have given no size.
  decoded.Fit = FitOfSize(decoded.Width, decoded.Height, cellsWide, cellsHigh);
  if (decoded.Fit != ImageFit::Whole && decoded.Fit != ImageFit::Corner) {
    decoded.Result = PictureDecode::Refused;
    return decoded;
  }
  decoded.Image = RgbaOfImage(image);
  decoded.Result = PictureDecode::Ok;
  return decoded;
}

}  // namespace zantle
