// Import of PNG files built byte by byte: raw indices at every bit depth, indices
// past the palette, 16-bit grey, and a compressed tail after the image data.
#include <QElapsedTimer>

#include "tests/cli/cli_harness.h"
#include "tests/cli/png_bytes.h"

namespace zantle::testing {
namespace {

constexpr int kBlock = 3;
constexpr int kIndexed = 3;
constexpr int kGrey = 0;

// `count` RGB triples, all different.
QByteArray Palette(int count) {
  QByteArray palette;
  for (int i = 0; i < count; ++i) {
    palette += char(i * 16);
    palette += char(255 - i);
    palette += char(i);
  }
  return palette;
}

// 32 x 32 indices packed at `depth` bits, the left pixel in the high bits.
QByteArray PackedRows(const Picture& picture, int depth) {
  QByteArray raw;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; x += 8 / depth) {
      int byte = 0;
      for (int k = 0; k < 8 / depth; ++k) byte = byte << depth | picture[PixelIndex(x + k, y)];
      raw += char(byte);
    }
  }
  return Unfiltered(raw, kSide * depth / 8);
}

class PngImportTest : public ::testing::Test {
 protected:
  void SetUp() override { cardPath_ = ws_.WriteCard("card.ps", MakeMcCard(kBlock, 5)); }
  CliRun Import(const QByteArray& png, int slot = 2) const {
    WriteAll(ws_.Path("in.png"), png);
    return RunCli({"import", cardPath_, ws_.Path("in.png"), "--slot", QString::number(slot)});
  }
  Picture Slot(int slot) const {
    std::array<Picture, kSlots> arrows;
    DecodeArrows(CardOf(ReadAll(cardPath_)), kBlock, arrows);
    return arrows[slot];
  }
  Workspace ws_;
  QString cardPath_;
};

TEST_F(PngImportTest, IndexedPngsGiveTheirRawIndicesAtEveryBitDepth) {
  for (const int depth : {1, 2, 4, 8}) {
    SCOPED_TRACE(depth);
    const int codes = std::min(16, 1 << depth);
    Picture picture{};
    for (int i = 0; i < kPixels; ++i) picture[i] = ColourIndex((i * 7 + i / 32) % codes);
    const QByteArray png =
        MakePng(32, 32, depth, kIndexed, Palette(codes), Deflated(PackedRows(picture, depth)));
    ASSERT_TRUE(Exited(Import(png), 0));
    EXPECT_EQ(PictureToText(picture), PictureToText(Slot(2)));
  }
}

// Readers that map such indices to 0 would import a wrong picture with success.
TEST_F(PngImportTest, IndicesPastThePaletteAreRefusedWithTheirPositions) {
  const struct {
    int entries;
    int index;
    int x, y;
    QString message;
  } cases[] = {
      {12, 12, 5, 6, "palette indices past the end of its 12-entry palette: "},
      {16, 20, 7, 1, "palette indices past the end of its 16-entry palette: "},
      {2, 255, 31, 31, "palette indices past the end of its 2-entry palette: "},
  };
  const QByteArray card = ReadAll(cardPath_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    Picture picture{};
    picture[PixelIndex(c.x, c.y)] = ColourIndex(c.index);
    const CliRun run =
        Import(MakePng(32, 32, 8, kIndexed, Palette(c.entries), Deflated(PackedRows(picture, 8))));
    ASSERT_TRUE(Exited(run, 1));
    EXPECT_TRUE(run.Err.contains(c.message + QStringLiteral("%1: 1 画素 / pixels: (%2, %3) 番号 / "
                                                            "index %4")
                                                 .arg(ws_.Path("in.png"))
                                                 .arg(c.x)
                                                 .arg(c.y)
                                                 .arg(c.index)))
        << run.Err.toStdString();
    EXPECT_EQ(1, run.Err.count('\n')) << run.Err.toStdString();
    EXPECT_EQ(card, ReadAll(cardPath_));
  }
}

// Sixteen-bit grey samples count only when they are exactly an 8-bit grey of the
// editor (#202020 is code 1); one step off is refused with its 16-bit value.
TEST_F(PngImportTest, SixteenBitGreyIsTakenAtFullPrecision) {
  QByteArray raw;
  for (int i = 0; i < kPixels; ++i) raw += QByteArray("\x20\x20", 2);
  const QByteArray exact = MakePng(32, 32, 16, kGrey, {}, Deflated(Unfiltered(raw, 64)));
  ASSERT_TRUE(Exited(Import(exact, 4), 0));
  Picture ones;
  ones.fill(1);
  EXPECT_EQ(PictureToText(ones), PictureToText(Slot(4)));

  raw[2 * (3 + 32 * 9) + 1] = '\x21';
  const CliRun off = Import(MakePng(32, 32, 16, kGrey, {}, Deflated(Unfiltered(raw, 64))), 4);
  ASSERT_TRUE(Exited(off, 1));
  EXPECT_TRUE(off.Err.contains("(3, 9) #202120212021")) << off.Err.toStdString();
}

// The image data ends after the 32 rows; a zlib stream that goes on for 2 GiB
// more is never inflated, so the import takes no longer than any other.
TEST_F(PngImportTest, ACompressedTailAfterTheImageDataIsNotRead) {
  Picture picture{};
  for (int i = 0; i < kPixels; ++i) picture[i] = ColourIndex(i % 14);
  const QByteArray png =
      MakePng(32, 32, 8, kIndexed, Palette(16), Deflated(PackedRows(picture, 8), /*tail=*/2048));
  ASSERT_LT(png.size(), 16 * 1024 * 1024);
  QElapsedTimer timer;
  timer.start();
  const CliRun run = Import(png);
  EXPECT_LT(timer.elapsed(), 1500);
  ASSERT_TRUE(Exited(run, 0));
  EXPECT_EQ(PictureToText(picture), PictureToText(Slot(2)));
}

}  // namespace
}  // namespace zantle::testing
