// import --nearest: any picture through the editor's own colour mapping, run
// through the real program. Exact import stays the default.
#include <QBuffer>

#include "canvas/colour_table.h"
#include "preview/gif_encoder.h"
#include "tests/cli/cli_harness.h"

namespace zantle::testing {
namespace {

// This is the block whose arrows SlotOf decodes. Every card here is made with MakeMcCard(kBlock,
// 3).
constexpr int kBlock = 4;

// There are six rows and the widest is 13 characters, which is why the smaller-picture case copies
// a 13 x 6 corner.
const char* const kPicture =
    "..11111111..\n"
    ".1444444441.\n"
    "1447777774411\n"
    "14479dd974411\n"
    ".1444444441.\n"
    "..11111111..\n";

// `picture` (codes 0-13) enlarged k times as a paint program would hand it over:
// every code a colour near its editor colour, code 0 fully transparent unless the
// file format has no alpha.
QImage NearImage(const Picture& picture, int k, int count = 1, bool alpha = true) {
  // The image is kSide * count * k wide and kSide * k tall. Taking (x / k) % kSide repeats the
  // same picture once per slot. For example, with k = 2, x = 70 falls in picture column 35 % 32 =
  // 3.
  QImage image(kSide * count * k, kSide * k, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const ColourIndex code = picture[PixelIndex((x / k) % kSide, y / k)];
      // XOR flips low bits in each channel (red by 3, green by 1, blue by 2). The colour is
      // therefore near its editor colour but never equal to it, so exact import must refuse it.
      const Rgb near = DisplayColour(code) ^ 0x030102;  // a few steps off in each channel
      // With alpha, code 0 becomes fully transparent black. Every other pixel, and code 0 when
      // alpha is false, is opaque.
      image.setPixel(x, y, code == 0 && alpha ? 0x00000000u : 0xFF000000u | near);
    }
  }
  return image;
}

QByteArray FileBytes(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The image is encoded into memory through QBuffer, so a format's bytes can be written under any
  // file name later.
  image.save(&buffer, format);
  return bytes;
}

// Qt writes no GIF: the preview's encoder does, one frame, code 0 as its green.
QByteArray GifOf(const Picture& picture) {
  GifAnimation gif{kSide, kSide, 10, {std::vector<Rgb>(kPixels)}};
  // Each pixel is one step off its editor colour in every channel, so only a nearest-colour import
  // can read it back.
  for (int i = 0; i < kPixels; ++i) gif.Frames[0][i] = DisplayColour(picture[i]) ^ 0x010101;
  QByteArray bytes;
  EXPECT_FALSE(EncodeLoopingGif(gif, bytes));
  return bytes;
}

// Reads the card file back from disk, decodes every arrow of block kBlock and returns the one
// requested. The result therefore reflects what the program wrote.
Picture SlotOf(const QString& cardPath, int slot) {
  std::array<Picture, kSlots> arrows;
  DecodeArrows(CardOf(ReadAll(cardPath)), kBlock, arrows);
  return arrows[slot];
}

TEST(CliNearestTest, ExactStaysTheDefaultAndNearestTakesTheNearestColours) {
  Workspace ws;
  const QString cardPath = ws.WriteCard("card.ps", MakeMcCard(kBlock, 3));
  const QByteArray card = ReadAll(cardPath);
  const QString png = ws.WriteImage("near.png", NearImage(PictureFromText(kPicture), 1));

  // Without --nearest the same near colours are refused with 1, and the card stays as written.
  const CliRun exact = RunCli({"import", cardPath, png, "--slot", "5"});
  ASSERT_TRUE(Exited(exact, 1));
  EXPECT_TRUE(exact.Err.contains("pixels that are not editor colours")) << exact.Err.toStdString();
  EXPECT_EQ(card, ReadAll(cardPath));

  ASSERT_TRUE(Exited(RunCli({"import", cardPath, png, "--slot", "5", "--nearest"}), 0));
  // Each near colour maps back to its own code, so the slot must equal kPicture exactly.
  EXPECT_EQ(PictureToText(SlotOf(cardPath, 5)), PictureToText(PictureFromText(kPicture)));
}

TEST(CliNearestTest, EnlargementsAndSmallerPicturesAsTheEditorPastesThem) {
  const Picture picture = PictureFromText(kPicture);
  const struct {
    const char* Name;
    QByteArray File;
    int Width;  // of the picture in cells
    std::optional<int> Slot;
  } cases[] = {
      {"one slot enlarged 9 times", FileBytes(NearImage(picture, 9), "PNG"), kSide, 2},
      {"the sheet enlarged twice", FileBytes(NearImage(picture, 2, kSlots), "PNG"), kSide,
       std::nullopt},
      {"a BMP file", FileBytes(NearImage(picture, 3, 1, false), "BMP"), kSide, 0},
      {"a GIF file", GifOf(picture), kSide, 7},
      {"a smaller picture", FileBytes(NearImage(picture, 1).copy(0, 0, 13, 6), "PNG"), 13, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Workspace ws;
    const QString cardPath = ws.WriteCard("card.ps", MakeMcCard(kBlock, 3));
    const QString file = ws.Path("in.pic");
    ASSERT_TRUE(WriteAll(file, c.File));
    // The slot's contents are taken before the import. Only the smaller-picture case uses them,
    // because only there does part of the slot survive.
    const Picture before = SlotOf(cardPath, c.Slot.value_or(0));
    // --nearest comes before the positional arguments here, so option order is also exercised.
    QStringList args{"import", "--nearest", cardPath, file};
    if (c.Slot) args << "--slot" << QString::number(*c.Slot);
    ASSERT_TRUE(Exited(RunCli(args), 0));

    for (int slot = 0; slot < kSlots; ++slot) {
      // With --slot only that slot is checked. Without it, the sheet must have put the picture
      // into all kSlots slots.
      if (c.Slot && slot != *c.Slot) continue;
      SCOPED_TRACE(slot);
      Picture expected = picture;
      // For the 13-wide case the expected slot starts from its old contents, and only the 13 x 6
      // corner is replaced.
      if (c.Width < kSide) {
        // Only the picture's 13 x 6 corner changes; the rest of the slot is kept.
        expected = before;
        for (int y = 0; y < 6; ++y) {
          for (int x = 0; x < c.Width; ++x) {
            expected[PixelIndex(x, y)] = picture[PixelIndex(x, y)];
          }
        }
      }
      EXPECT_EQ(PictureToText(SlotOf(cardPath, slot)).toStdString(),
                PictureToText(expected).toStdString());
    }
  }
}

TEST(CliNearestTest, PicturesThatCannotFitLeaveTheCardUntouched) {
  const struct {
    const char* Name;
    QImage Image;
    QString Message;
  } cases[] = {
      {"a size that is no enlargement", QImage(100, 100, QImage::Format_RGB32),
       "picture size 100 x 100 does not fit: "},
      {"an enlargement with a two-coloured block",
       [] {
         QImage image = NearImage(PictureFromText(kPicture), 2);
         // (63, 63) is the last pixel of the 2-times image (64 x 64). White there makes the final
         // 2 x 2 block two-coloured while every other block stays uniform.
         image.setPixel(63, 63, 0xFFFFFFFF);
         return image;
       }(),
       "a 2-times enlargement whose 2 x 2 blocks are not one colour each"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Workspace ws;
    const QString cardPath = ws.WriteCard("card.ps", MakeMcCard(kBlock, 3));
    const QByteArray card = ReadAll(cardPath);
    QImage image = c.Image;
    // The 100 x 100 image is filled with white, an editor colour, so its size alone must cause the
    // refusal. 100 is no multiple of 32.
    if (image.width() == 100) image.fill(Qt::white);
    ASSERT_TRUE(image.save(ws.Path("in.pic"), "PNG"));
    const CliRun run = RunCli({"import", "--nearest", cardPath, ws.Path("in.pic"), "--slot", "3"});
    ASSERT_TRUE(Exited(run, 1));
    EXPECT_TRUE(run.Err.contains(c.Message)) << run.Err.toStdString();
    // The refusal is one line of stderr, and the card is left byte for byte as it was.
    EXPECT_EQ(run.Err.count('\n'), 1);
    EXPECT_EQ(card, ReadAll(cardPath));
  }

  Workspace ws;
  const QString cardPath = ws.WriteCard("card.ps", MakeMcCard(kBlock, 3));
  // Plain text under a .png name must be refused as unreadable rather than as a wrong size or
  // colour.
  WriteAll(ws.Path("text.png"), "no picture here");
  const CliRun run = RunCli({"import", "--nearest", cardPath, ws.Path("text.png")});
  ASSERT_TRUE(Exited(run, 1));
  EXPECT_TRUE(run.Err.contains("not a picture file that can be read")) << run.Err.toStdString();
}

}  // namespace
}  // namespace zantle::testing
