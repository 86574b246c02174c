// Pictures for the end-to-end clipboard test, made and checked with Qt's image
// classes and a table of the editor colours of its own, not with the editor's
// code, so that what the editor puts on the clipboard is checked independently.
//
//   e2e_picture make OUT.png
//     The test arrow enlarged twice (64 x 64) as a paint program would offer it:
//     code 0 fully transparent, every other code a colour a few steps off its
//     editor colour.
//   e2e_picture check-image IN.png
//     IN must be the test arrow at 32 x 32 in the exact editor colours, code 0
//     fully transparent.
//   e2e_picture check-codes IN
//     IN must hold the test arrow's 1,024 codes, byte x + 32 y.
//   e2e_picture screen-pixel X,Y
//     Prints the colour of the pixel (X, Y) of the X server's screen ($DISPLAY) as
//     RRGGBB.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

namespace {

constexpr int kSide = 32;

constexpr QRgb kEditorColours[14] = {0x008600, 0x202020, 0x808080, 0xC0C0C0, 0xFFFFFF,
                                     0xC87C28, 0xD88C28, 0xE0AC38, 0xF0D448, 0xF0EC50,
                                     0xF8FC70, 0xF0FC88, 0xE8FCA8, 0xE8FCC8};

// An arrow pointing up, drawn with black, flash and rainbow codes (hex digits).
const char* const kArrow[] = {
    "................................", "...............11...............",
    "..............1441..............", ".............147741.............",
    "............14799741............", "...........1479dd9741...........",
    "..........1479dccd9741..........", ".........1479dcbbcd9741.........",
    "........1111111bb1111111........", "..............1bb1..............",
    "..............1bb1..............", "..............1aa1..............",
    "..............1aa1..............", "..............1991..............",
    "..............1991..............", "..............1881..............",
    "..............1881..............", "..............1771..............",
    "..............1771..............", "..............1661..............",
    "..............1661..............", "..............1551..............",
    "..............1551..............", "..............1221..............",
    "..............1331..............", "..............1441..............",
    "..............1111..............", "................................",
    "................................", "................................",
    "................................", "................................",
};

int CodeAt(int x, int y) {
  const char c = kArrow[y][x];
  if (c == '.') return 0;
  return c <= '9' ? c - '0' : c - 'a' + 10;
}

int Fail(const char* what, int x, int y, unsigned got, unsigned want) {
  std::fprintf(stderr, "e2e_picture: %s at (%d, %d): got %08X, want %08X\n", what, x, y, got, want);
  return 1;
}

int Make(const char* path) {
  QImage image(2 * kSide, 2 * kSide, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int code = CodeAt(x / 2, y / 2);
      image.setPixel(x, y,
                     code == 0 ? 0x00000000u : 0xFF000000u | (kEditorColours[code] ^ 0x020301));
    }
  }
  return image.save(QString::fromLocal8Bit(path), "PNG") ? 0 : 2;
}

int CheckImage(const char* path) {
  QImage image(QString::fromLocal8Bit(path));
  if (image.size() != QSize(kSide, kSide)) {
    std::fprintf(stderr, "e2e_picture: %s is %dx%d, not 32x32\n", path, image.width(),
                 image.height());
    return 1;
  }
  image = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int code = CodeAt(x, y);
      const QRgb got = image.pixel(x, y);
      if (code == 0) {
        if (qAlpha(got) != 0) return Fail("code 0 not transparent", x, y, got, 0);
      } else if (got != (0xFF000000u | kEditorColours[code])) {
        return Fail("colour", x, y, got, 0xFF000000u | kEditorColours[code]);
      }
    }
  }
  return 0;
}

int CheckCodes(const char* path) {
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly)) return 2;
  const QByteArray codes = file.readAll();
  if (codes.size() != kSide * kSide) {
    std::fprintf(stderr, "e2e_picture: %s holds %lld bytes, not 1024\n", path,
                 static_cast<long long>(codes.size()));
    return 1;
  }
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int got = static_cast<unsigned char>(codes[x + kSide * y]);
      if (got != CodeAt(x, y)) return Fail("code", x, y, got, CodeAt(x, y));
    }
  }
  return 0;
}

int ScreenPixel(int argc, char** argv) {
  const QList<QByteArray> xy = QByteArray(argv[2]).split(',');
  bool okX = false;
  bool okY = false;
  const int x = xy.value(0).toInt(&okX);
  const int y = xy.value(1).toInt(&okY);
  if (!okX || !okY) return 2;
  qputenv("QT_QPA_PLATFORM", "xcb");
  qunsetenv("QT_SCALE_FACTOR");
  const QGuiApplication app(argc, argv);
  const QImage pixel = QGuiApplication::primaryScreen()->grabWindow(0, x, y, 1, 1).toImage();
  if (pixel.isNull()) return 2;
  std::printf("%06X\n", pixel.pixel(0, 0) & 0xFFFFFFu);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: e2e_picture make|check-image|check-codes FILE\n"
                 "       e2e_picture screen-pixel X,Y\n");
    return 2;
  }
  const QByteArray command = argv[1];
  if (command == "make") return Make(argv[2]);
  if (command == "check-image") return CheckImage(argv[2]);
  if (command == "check-codes") return CheckCodes(argv[2]);
  if (command == "screen-pixel") return ScreenPixel(argc, argv);
  return 2;
}
