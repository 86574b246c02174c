// The pixels of PNG file bytes, read with libpng: raw palette indices for an
// indexed PNG, 16-bit RGBA for every other kind. Reading stops at the end of the
// image data, so a long compressed tail after it costs nothing; ancillary chunks
// (text, colour profiles) are skipped unread, so none of them is decompressed.
// libpng's own messages never reach stderr.
#pragma once

#include <QByteArray>
#include <QRgba64>
#include <cstdint>
#include <vector>

namespace zantle::cli {

struct PngPixels {
  int Width = 0;
  int Height = 0;
  bool Indexed = false;
  int PaletteSize = 0;                // entries of PLTE, for an indexed PNG
  std::vector<std::uint8_t> Indices;  // indexed: pixel (x, y) at x + Width * y
  std::vector<QRgba64> Colours;       // otherwise: the samples widened to 16 bits
};

// Decodes `bytes` into `pixels`, refusing a picture larger than `maxWidth` x
// `maxHeight`. False when libpng finds the file damaged.
bool ReadPngPixels(const QByteArray& bytes, int maxWidth, int maxHeight, PngPixels& pixels);

}  // namespace zantle::cli
