#include "canvas/colour_table.h"
#include "cli/arrow_sheet.h"
#include "cli/png_reader.h"
#include "cli/png_structure.h"

namespace zantle::cli {
namespace {

constexpr int kListedPixels = 5;  // offending pixels named in a refusal

// Collects offending pixels in reading order: the first few by position, and
// how many there are.
class Offenders {
 public:
  void Add(int x, int y, const QString& what) {
    if (count_++ < kListedPixels) listed_ << QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(what);
  }
  bool Any() const { return count_ > 0; }
  QString Describe(const QString& path) const {
    QString text = QStringLiteral("%1: %2 画素 / pixels: %3")
                       .arg(path, QString::number(count_), listed_.join(QStringLiteral(", ")));
    if (count_ > kListedPixels) text += QStringLiteral(", …");
    return text;
  }

 private:
  int count_ = 0;
  QStringList listed_;
};

QString Hex(quint64 value, int digits) {
  return QStringLiteral("%1").arg(value, digits, 16, QChar('0')).toUpper();
}

// Codes of an indexed image: the raw index itself, as the file stores it. An
// index past the end of the palette is a damaged picture, one above 15 is no
// code; either is refused with the pixels that hold it.
std::optional<Failure> IndexedCodes(const PngPixels& pixels, const QString& path,
                                    std::vector<ColourIndex>& codes) {
  Offenders outside;
  Offenders above;
  for (int y = 0; y < pixels.Height; ++y) {
    for (int x = 0; x < pixels.Width; ++x) {
      const int index = pixels.Indices[x + pixels.Width * y];
      const QString what = QStringLiteral("番号 / index %1").arg(index);
      if (index >= pixels.PaletteSize) outside.Add(x, y, what);
      if (index > 15) above.Add(x, y, what);
      codes[x + pixels.Width * y] = static_cast<ColourIndex>(index);
    }
  }
  if (outside.Any()) {
    return Failure{"パレットにない色番号の画素があります",
                   QStringLiteral("palette indices past the end of its %1-entry palette")
                       .arg(pixels.PaletteSize),
                   outside.Describe(path)};
  }
  if (!above.Any()) return std::nullopt;
  return Failure{"色番号が 15 を超える画素があります", "palette indices above 15",
                 above.Describe(path)};
}

// Codes of a true-colour or grey image: each pixel must be exactly, and fully
// opaquely, one editor colour. A pixel with any transparency is refused, even a
// fully transparent one: code 0 is the editor's green #008600.
std::optional<Failure> ColourCodes(const PngPixels& pixels, const QString& path,
                                   std::vector<ColourIndex>& codes) {
  Offenders offenders;
  for (int y = 0; y < pixels.Height; ++y) {
    for (int x = 0; x < pixels.Width; ++x) {
      const QRgba64 p = pixels.Colours[x + pixels.Width * y];
      const bool eightBit = p.red() % 257 == 0 && p.green() % 257 == 0 && p.blue() % 257 == 0;
      const Rgb rgb = Rgb{p.red8()} << 16 | Rgb{p.green8()} << 8 | p.blue8();
      if (!eightBit) {
        offenders.Add(x, y, "#" + Hex(p.red(), 4) + Hex(p.green(), 4) + Hex(p.blue(), 4));
        continue;
      }
      if (!p.isOpaque()) {
        offenders.Add(x, y, "#" + Hex(rgb, 6) + QStringLiteral(" alpha %1").arg(p.alpha8()));
        continue;
      }
      const std::optional<ColourIndex> code = IndexOfColour(rgb);
      if (!code) offenders.Add(x, y, "#" + Hex(rgb, 6));
      codes[x + pixels.Width * y] = code.value_or(0);
    }
  }
  if (!offenders.Any()) return std::nullopt;
  return Failure{"エディタの色ではない画素があります", "pixels that are not editor colours",
                 offenders.Describe(path)};
}

}  // namespace

std::optional<Failure> DecodeSheetPng(const QByteArray& png, const QString& path,
                                      std::optional<int> slot, std::vector<Picture>& pictures) {
  PngProblem problem = PngProblem::None;
  const std::optional<PngHeader> header = CheckPngStructure(png, problem);
  if (!header) {
    if (problem == PngProblem::NotPng) {
      return Failure{"PNG ファイルではありません", "not a PNG file", path};
    }
    return Failure{"PNG ファイルが壊れています", "damaged PNG file", path};
  }
  const int count = slot ? 1 : kSlots;
  const quint32 wantWidth = kSide * count;
  if (header->Width != wantWidth || header->Height != kSide) {
    return Failure{"画像の大きさが違います", "wrong picture size",
                   QStringLiteral("%1: %2 x %3 (%4 x 32 が必要 / expected %4 x 32)")
                       .arg(path, QString::number(header->Width), QString::number(header->Height),
                            QString::number(wantWidth))};
  }
  PngPixels pixels;
  if (!ReadPngPixels(png, int(wantWidth), kSide, pixels) || pixels.Width != int(wantWidth) ||
      pixels.Height != kSide) {
    return Failure{"PNG ファイルが壊れています", "damaged PNG file", path};
  }

  std::vector<ColourIndex> codes(wantWidth * kSide);
  if (auto failure =
          pixels.Indexed ? IndexedCodes(pixels, path, codes) : ColourCodes(pixels, path, codes)) {
    return failure;
  }
  pictures.assign(count, Picture{});
  for (int s = 0; s < count; ++s) {
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        pictures[s][PixelIndex(x, y)] = codes[kSide * s + x + wantWidth * y];
      }
    }
  }
  return std::nullopt;
}

}  // namespace zantle::cli
