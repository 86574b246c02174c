// The preview GIF, decoded with giflib and compared with the preview strip.
#include <gif_lib.h>

#include <QCoreApplication>
#include <cstring>

#include "preview/palette_file.h"
#include "preview/preview_strip.h"
#include "tests/cli/cli_harness.h"

namespace zantle::testing {
namespace {

// A folder holding a copy of the program and palette files of its own, with a
// distinct colour in every entry so that a wrong entry shows.
class PreviewSetup {
 public:
  // Copies the program into the workspace and writes both palette files beside it, so the runs
  // here use this folder's palettes rather than any others.
  PreviewSetup() {
    QFile::copy(QStringLiteral(ZANTLE_CLI), Program());
    // Owner read, write and execute are set so the copied program can be run.
    QFile(Program()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    WritePalette("palette1.dat", kRainbowEntries, 0x100000);
    WritePalette("palette2.dat", kPreviewEntries, 0x000800);
  }
  QString Program() const { return ws_.Path("zantle-cli"); }
  QString Dir() const { return ws_.Path(""); }
  const Workspace& Files() const { return ws_; }

 private:
  Workspace ws_;

  // Entry k is written as "&H" plus hex of 0x123456 + step*k with CRLF; for palette2, entry 2
  // gives 0x123456 + 0x1000 = "&H124456".
  void WritePalette(const QString& name, int entries, int step) {
    QByteArray text;
    for (int k = 0; k < entries; ++k)
      text += "&H" + QByteArray::number(0x123456 + step * k, 16) + "\r\n";
    WriteAll(ws_.Path(name), text);
  }
};

struct GifCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifPtr = std::unique_ptr<GifFileType, GifCloser>;

// Returns null when the file cannot be opened or fully read; reset() closes a half-read file
// through GifCloser.
GifPtr Slurp(const QString& path) {
  int error = 0;
  GifPtr gif(DGifOpenFileName(path.toLocal8Bit().constData(), &error));
  if (gif && DGifSlurp(gif.get()) != GIF_OK) gif.reset();
  return gif;
}

// A frame's local colour map wins over the global one; the pixel index is read row-major, and
// (0x12,0x34,0x56) packs to 0x123456.
Rgb PixelOf(const GifFileType* gif, const SavedImage& image, int x, int y) {
  const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
  const GifColorType c = map->Colors[image.RasterBits[x + image.ImageDesc.Width * y]];
  return Rgb{c.Red} << 16 | Rgb{c.Green} << 8 | c.Blue;
}

// Only the first NETSCAPE2.0 block decides: its next sub-block must be 1 followed by a
// little-endian loop count of 0, which means loop forever.
bool LoopsForever(const SavedImage& first) {
  for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
    const ExtensionBlock& b = first.ExtensionBlocks[i];
    const ExtensionBlock& next = first.ExtensionBlocks[i + 1];
    if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
        std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0) {
      return next.ByteCount == 3 && next.Bytes[0] == 1 && next.Bytes[1] == 0 && next.Bytes[2] == 0;
    }
  }
  return false;
}

TEST(CliPreviewTest, GifFramesAreTheBandsThePreviewShowsForEachCounter) {
  PreviewSetup setup;
  const CardBytes card = MakeMcCard(4, 9);
  const QString cardPath = setup.Files().WriteCard("card.ps", card);
  const QString gifPath = setup.Files().Path("preview.gif");
  ASSERT_TRUE(Exited(RunCli({"preview", cardPath, gifPath}, setup.Program()), 0));

  // The strip is rebuilt in-process from the same palettes and card, so any mismatch lies in how
  // the GIF was written.
  auto state = MakeState();
  state->AppDir = setup.Dir();
  ASSERT_TRUE(LoadPalettes(*state, nullptr));
  DecodeArrows(card, 4, state->Arrows);
  std::vector<Rgb> strip(kStripWidth * kStripHeight);
  BuildPreviewStrip(*state, strip.data());

  EXPECT_TRUE(ReadAll(gifPath).startsWith("GIF89a"));
  const GifPtr gif = Slurp(gifPath);
  ASSERT_TRUE(gif);
  ASSERT_EQ(256, gif->SWidth);
  ASSERT_EQ(64, gif->SHeight);
  ASSERT_EQ(16, gif->ImageCount);
  EXPECT_TRUE(LoopsForever(gif->SavedImages[0]));
  for (int n = 0; n < 16; ++n) {
    SCOPED_TRACE(n);
    const SavedImage& image = gif->SavedImages[n];
    ASSERT_EQ(256, image.ImageDesc.Width);
    ASSERT_EQ(64, image.ImageDesc.Height);
    GraphicsControlBlock control{};
    ASSERT_EQ(GIF_OK, DGifSavedExtensionToGCB(gif.get(), n, &control));
    // GIF delays are in hundredths of a second, so 11 means 0.11 s per frame.
    EXPECT_EQ(11, control.DelayTime);

    // Frame n shows the strip's band 1 on top when n%4==0, otherwise band 0, over band 2+n; for
    // n=5, row y=40 reads strip row 32*7+8=232.
    const int bands[2] = {n % 4 == 0 ? 1 : 0, 2 + n};  // top row, lower row
    int wrong = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 256; ++x) {
        const Rgb want = strip[x + 256 * (32 * bands[y / 32] + y % 32)];
        wrong += PixelOf(gif.get(), image, x, y) != want;
      }
    }
    EXPECT_EQ(0, wrong);
  }
}

// Without palette2.dat the run must exit 1, mention the palette, and leave no GIF behind.
TEST(CliPreviewTest, MissingPaletteFileFailsAndWritesNoGif) {
  PreviewSetup setup;
  QFile::remove(setup.Files().Path("palette2.dat"));
  const QString cardPath = setup.Files().WriteCard("card.ps", MakeMcCard(4));
  const CliRun run = RunCli({"preview", cardPath, setup.Files().Path("p.gif")}, setup.Program());
  ASSERT_TRUE(Exited(run, 1));
  EXPECT_TRUE(run.Err.contains("palette")) << run.Err.toStdString();
  EXPECT_FALSE(QFile::exists(setup.Files().Path("p.gif")));
}

}  // namespace
}  // namespace zantle::testing
