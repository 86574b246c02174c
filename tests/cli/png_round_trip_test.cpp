// Export and import between a card and PNG sheets, run through the real program.
#include <QImageReader>
#include <cstring>

#include "tests/cli/cli_harness.h"
#include "ui/picture_files.h"

namespace zantle::testing {
namespace {

// Per SourceCard's comment, this block holds the paint save. All arrow offsets and decodes below
// use it.
constexpr int kBlock = 7;

// A card whose paint save is named in frames 3 and 7 (block 7 is the save), every
// other byte pseudo-random, so arrows hold every code 0-15.
CardBytes SourceCard() {
  CardBytes card = MakeMcCard(kBlock, 1);
  PutSignature(card, 3);
  return card;
}

// The same card with other pictures in block 7's arrow bytes.
CardBytes ScrambledCard() {
  CardBytes card = SourceCard();
  const CardBytes other = MakeMcCard(kBlock, 2);
  // Each slot takes 512 bytes, and kSlots of them are copied as one run from slot 0's offset.
  // Every arrow changes while the rest of the card stays SourceCard's.
  std::memcpy(card.data() + ArrowOffset(kBlock, 0), other.data() + ArrowOffset(kBlock, 0),
              512 * kSlots);
  return card;
}

// No --slot means the whole sheet.
QStringList SlotArgs(std::optional<int> slot) {
  return slot ? QStringList{"--slot", QString::number(*slot)} : QStringList{};
}

TEST(CliExportTest, WritesAnIndexedPngOfCodesWithTheEditorColourTable) {
  Workspace ws;
  const CardBytes card = SourceCard();
  std::array<Picture, kSlots> arrows;
  DecodeArrows(card, kBlock, arrows);
  const QString cardPath = ws.WriteCard("card.ps", card);

  // The test runs twice over the same output path: once for the whole sheet (256 x 32) and once
  // for slot 5 alone (32 x 32).
  for (const std::optional<int> slot : {std::optional<int>{}, std::optional<int>{5}}) {
    SCOPED_TRACE(slot ? "--slot 5" : "all slots");
    const QString out = ws.Path("out.png");
    ASSERT_TRUE(Exited(RunCli(QStringList{"export", cardPath, out} + SlotArgs(slot)), 0));
    const QByteArray file = ReadAll(out);
    ASSERT_GT(file.size(), 25);
    // Byte 25 is the IHDR colour type: 8 signature bytes + 4 length + 4 type + 4 width + 4 height
    // + 1 depth = 25.
    EXPECT_EQ(3, file[25]) << "PNG colour type: palette";

    const QImage image(out);
    ASSERT_EQ(QImage::Format_Indexed8, image.format());
    ASSERT_EQ(QSize(slot ? 32 : 256, 32), image.size());
    const QList<QRgb> table = image.colorTable();
    ASSERT_EQ(16, table.size());
    // The table holds 14 editor colours and then black twice for codes 14 and 15. Every entry must
    // be fully opaque.
    const QRgb expectedTable[16] = {0x008600, 0x202020, 0x808080, 0xC0C0C0, 0xFFFFFF, 0xC87C28,
                                    0xD88C28, 0xE0AC38, 0xF0D448, 0xF0EC50, 0xF8FC70, 0xF0FC88,
                                    0xE8FCA8, 0xE8FCC8, 0x000000, 0x000000};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(0xFF000000u | expectedTable[i], table[i]) << i;

    int wrong = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // In the sheet, column x belongs to slot x / 32. For example, x = 100 is slot 3, cell
        // column 4.
        const int s = slot.value_or(x / 32);
        // Mismatches are counted instead of asserted per pixel, so one failure reports the total
        // rather than thousands of lines.
        wrong += image.pixelIndex(x, y) != arrows[s][PixelIndex(x % 32, y)];
      }
    }
    EXPECT_EQ(0, wrong);
  }
}

TEST(CliImportTest, ExportThenImportGivesBackTheCardByteForByte) {
  Workspace ws;
  const QString source = ws.WriteCard("source.ps", SourceCard());
  const QString sheet = ws.Path("sheet.png");
  ASSERT_TRUE(Exited(RunCli({"export", source, sheet}), 0));

  const QString target = ws.WriteCard("target.mcd", ScrambledCard());
  ASSERT_TRUE(Exited(RunCli({"import", target, sheet}), 0));
  // ScrambledCard differs from SourceCard only in block 7's arrow bytes, so restoring those from
  // the sheet must give back the source exactly.
  EXPECT_EQ(ToBytes(SourceCard()), ReadAll(target));

  // Importing the same sheet again changes nothing.
  ASSERT_TRUE(Exited(RunCli({"import", target, sheet}), 0));
  EXPECT_EQ(ToBytes(SourceCard()), ReadAll(target));
}

// The editor's "画像として書き出す" writes its pictures with the same functions
// (ui/picture_files.h): the eight arrows as a sheet, the canvas as one slot.
// zantle-cli import takes both back code for code, 14 and 15 included.
TEST(CliImportTest, TakesBackThePicturesTheEditorExports) {
  std::array<Picture, kSlots> arrows;
  for (int s = 0; s < kSlots; ++s) {
    // Each slot gets its own pattern, and the values reach 14 and 15. For example, s = 0, i = 5
    // gives 15 % 16 = 15.
    for (int i = 0; i < kPixels; ++i) arrows[s][i] = ColourIndex((i * (s + 3) + i / 32) % 16);
  }
  // This is a copy of slot 6 that is later imported into slot 0, so a correct import has to change
  // slot 0.
  const Picture canvas = arrows[6];
  Workspace ws;
  const QString cardPath = ws.WriteCard("card.ps", ScrambledCard());
  // Both files come from the editor's own IndexedPictures and PngBytes rather than from the CLI's
  // export.
  ASSERT_TRUE(WriteAll(ws.Path("sheet.png"), PngBytes(IndexedPictures(arrows.data(), kSlots))));
  ASSERT_TRUE(WriteAll(ws.Path("canvas.png"), PngBytes(IndexedPictures(&canvas, 1))));

  ASSERT_TRUE(Exited(RunCli({"import", cardPath, ws.Path("sheet.png")}), 0));
  std::array<Picture, kSlots> imported;
  DecodeArrows(CardOf(ReadAll(cardPath)), kBlock, imported);
  for (int s = 0; s < kSlots; ++s) EXPECT_EQ(PictureToText(imported[s]), PictureToText(arrows[s]));

  // The canvas file is a single 32 x 32 picture, so it needs --slot.
  ASSERT_TRUE(Exited(RunCli({"import", cardPath, ws.Path("canvas.png"), "--slot", "0"}), 0));
  DecodeArrows(CardOf(ReadAll(cardPath)), kBlock, imported);
  EXPECT_EQ(PictureToText(imported[0]), PictureToText(canvas));
}

TEST(CliImportTest, OneSlotRoundTripChangesOnlyThatSlotsArrowBytes) {
  Workspace ws;
  const QString source = ws.WriteCard("source.ps", SourceCard());
  for (int slot = 0; slot < kSlots; ++slot) {
    SCOPED_TRACE(slot);
    const QString sheet = ws.Path("slot.png");
    ASSERT_TRUE(Exited(RunCli(QStringList{"export", source, sheet} + SlotArgs(slot)), 0));
    const QString target = ws.WriteCard("target.ps", ScrambledCard());
    ASSERT_TRUE(Exited(RunCli(QStringList{"import", target, sheet} + SlotArgs(slot)), 0));

    CardBytes expected = ScrambledCard();
    const CardBytes sourceCard = SourceCard();
    // Only that slot's 512 arrow bytes are taken from the source. Any change elsewhere in the
    // target fails the comparison.
    std::memcpy(expected.data() + ArrowOffset(kBlock, slot),
                sourceCard.data() + ArrowOffset(kBlock, slot), 512);
    EXPECT_EQ(ToBytes(expected), ReadAll(target));
  }
}

TEST(CliImportTest, TrueColourPngTakesExactEditorColoursAsCodes) {
  const char* kPicture =
      "0123456789abcd\n"
      "dcba9876543210\n"
      "..11..44..77..dd\n";
  // These are the first 14 entries of the exported table. The picture uses only codes 0-13.
  const Rgb kEditorColours[14] = {0x008600, 0x202020, 0x808080, 0xC0C0C0, 0xFFFFFF,
                                  0xC87C28, 0xD88C28, 0xE0AC38, 0xF0D448, 0xF0EC50,
                                  0xF8FC70, 0xF0FC88, 0xE8FCA8, 0xE8FCC8};
  const Picture picture = PictureFromText(kPicture);
  // 8-bit RGB, 8-bit ARGB and 16-bit-per-channel RGBA are covered, so exact matching must hold at
  // every sample width.
  const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32,
                                    QImage::Format_RGBA64};
  for (const QImage::Format format : formats) {
    SCOPED_TRACE(format);
    Workspace ws;
    QImage image(32, 32, format);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        image.setPixelColor(x, y, QColor::fromRgb(kEditorColours[picture[PixelIndex(x, y)]]));
      }
    }
    const QString png = ws.WriteImage("colours.png", image);
    const QString cardPath = ws.WriteCard("card.ps", SourceCard());
    // The --slot=6 form with an equals sign is accepted as well as two separate arguments.
    ASSERT_TRUE(Exited(RunCli({"import", cardPath, png, "--slot=6"}), 0));

    const CardBytes after = CardOf(ReadAll(cardPath));
    std::array<Picture, kSlots> arrows;
    DecodeArrows(after, kBlock, arrows);
    EXPECT_EQ(PictureToText(picture), PictureToText(arrows[6]));
    // Slot 6 is put back from the source in a copy. If any byte outside it changed, the copy no
    // longer equals the source.
    CardBytes others = after;
    const CardBytes sourceCard = SourceCard();
    std::memcpy(others.data() + ArrowOffset(kBlock, 6), sourceCard.data() + ArrowOffset(kBlock, 6),
                512);
    EXPECT_EQ(ToBytes(sourceCard), ToBytes(others)) << "a byte outside slot 6 changed";
  }
}

TEST(CliImportTest, DryRunReportsTheChangeAndWritesNothing) {
  Workspace ws;
  const QString cardPath = ws.WriteCard("card.ps", SourceCard());
  const QString sheet = ws.Path("slot4.png");
  ASSERT_TRUE(Exited(RunCli({"export", cardPath, sheet, "--slot", "4"}), 0));
  QImage image(sheet);
  // The index of three pixels in row 7 is raised by one, mod 16, so exactly three pixels differ:
  // the "3" expected in the report.
  for (const int x : {0, 9, 31}) image.setPixel(x, 7, (image.pixelIndex(x, 7) + 1) % 16);
  image.save(sheet, "PNG");
  // The workspace listing is taken beforehand so the dry run can be checked to leave no new or
  // temporary files.
  const QStringList before = ws.Entries();

  const CliRun run = RunCli({"import", "--dry-run", "--slot=4", cardPath, sheet});
  ASSERT_TRUE(Exited(run, 0));
  EXPECT_TRUE(run.Out.contains("slot 4 ←(2P): 3 ")) << run.Out.toStdString();
  EXPECT_EQ(ToBytes(SourceCard()), ReadAll(cardPath));
  EXPECT_EQ(before, ws.Entries());
}

// A picture file to import, built in the workspace; returns its path.
using PictureMaker = QString (*)(const Workspace&);

// The 17-entry table is all the editor's green, so only index 16 at (3, 4), one past code 15, is
// wrong.
QImage IndexedWithIndex16() {
  QImage image(256, 32, QImage::Format_Indexed8);
  QList<QRgb> table(17, qRgb(0, 0x86, 0));
  image.setColorTable(table);
  image.fill(0);
  image.setPixel(3, 4, 16);
  return image;
}

TEST(CliImportTest, RefusedPicturesLeaveTheCardUntouched) {
  const struct {
    const char* name;
    PictureMaker make;
    QStringList args;
    QString message;
  } cases[] = {
      {"foreign colours",
       [](const Workspace& ws) {
         QImage image = SolidImage(8, 0x008600);
         image.setPixel(37, 5, 0xFF123456);
         image.setPixel(200, 31, 0xFF008601);  // one bit off the editor's transparent green
         return ws.WriteImage("foreign.png", image);
       },
       {},
       "2 画素 / pixels: (37, 5) #123456, (200, 31) #008601"},
      {"not opaque",
       [](const Workspace& ws) {
         QImage image = SolidImage(1, 0x008600, QImage::Format_ARGB32);
         // Half-transparent white must be refused even though its RGB is an editor colour.
         image.setPixelColor(1, 2, QColor(255, 255, 255, 128));
         return ws.WriteImage("alpha.png", image);
       },
       {"--slot", "0"},
       "(1, 2) #FFFFFF alpha 128"},
      {"index above 15",
       [](const Workspace& ws) { return ws.WriteImage("index.png", IndexedWithIndex16()); },
       {},
       "(3, 4) 番号 / index 16"},
      {"one slot where eight are wanted",
       [](const Workspace& ws) { return ws.WriteImage("small.png", SolidImage(1, 0x008600)); },
       {},
       "32 x 32 (256 x 32"},
      {"eight slots where one is wanted",
       [](const Workspace& ws) { return ws.WriteImage("wide.png", SolidImage(8, 0x008600)); },
       {"--slot", "1"},
       "256 x 32 (32 x 32"},
      {"not a PNG",
       [](const Workspace& ws) {
         // BMP bytes are saved under a .png name, so the refusal has to come from the content, not
         // the extension.
         SolidImage(8, 0x008600).save(ws.Path("bitmap.png"), "BMP");
         return ws.Path("bitmap.png");
       },
       {},
       "not a PNG file"},
      {"cut-off PNG",
       [](const Workspace& ws) {
         const QString path = ws.WriteImage("cut.png", SolidImage(8, 0x008600));
         const QByteArray bytes = ReadAll(path);
         // Dropping 20 bytes removes the 12-byte IEND chunk and the last 8 bytes before it.
         WriteAll(path, bytes.left(bytes.size() - 20));
         return path;
       },
       {},
       "damaged PNG file"},
      {"missing file",
       [](const Workspace& ws) { return ws.Path("missing.png"); },
       {},
       "no such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workspace ws;
    const QString cardPath = ws.WriteCard("card.ps", SourceCard());
    const QString png = c.make(ws);
    const QStringList before = ws.Entries();

    const CliRun run = RunCli(QStringList{"import", cardPath, png} + c.args);
    ASSERT_TRUE(Exited(run, 1));
    EXPECT_TRUE(run.Err.contains(c.message)) << run.Err.toStdString();
    EXPECT_EQ(1, run.Err.count('\n')) << run.Err.toStdString();
    EXPECT_EQ(ToBytes(SourceCard()), ReadAll(cardPath));
    // Besides the card staying unchanged, no file may be added to or removed from the workspace.
    EXPECT_EQ(before, ws.Entries());
  }
}

TEST(CliImportTest, RefusesCardsItCannotRewriteWhole) {
  const struct {
    const char* name;
    QByteArray card;
    QString message;
  } cases[] = {
      {"no paint save", ToBytes(MakeMcCard(0)), "no paint save"},
      {"short file", ToBytes(SourceCard()).left(kCardSize - 1), "shorter than a card image"},
      {"long file", ToBytes(SourceCard()) + "x", "not a 131072-byte card image"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workspace ws;
    WriteAll(ws.Path("card.ps"), c.card);
    // The sheet is valid, so only the card can be the reason for the refusal.
    const QString sheet = ws.WriteImage("sheet.png", SolidImage(8, 0x202020));
    const CliRun run = RunCli({"import", ws.Path("card.ps"), sheet});
    ASSERT_TRUE(Exited(run, 1));
    EXPECT_TRUE(run.Err.contains(c.message)) << run.Err.toStdString();
    // Each refused card file must still hold exactly the bytes written, including the short and
    // long ones.
    EXPECT_EQ(c.card, ReadAll(ws.Path("card.ps")));
  }
}

TEST(CliExportTest, OutputsThatCannotBeWrittenFailWithoutHarm) {
  Workspace ws;
  const QString cardPath = ws.WriteCard("card.ps", SourceCard());
  const struct {
    QString out;
    QString message;
  } cases[] = {
      {ws.Path("no-such-folder/out.png"), "cannot write file"},
      {cardPath, "overwrite the card"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out.toStdString());
    // Export and preview are both expected to refuse the same outputs with the same message and to
    // leave the card unchanged.
    for (const char* command : {"export", "preview"}) {
      const CliRun run = RunCli({command, cardPath, c.out});
      ASSERT_TRUE(Exited(run, 1));
      EXPECT_TRUE(run.Err.contains(c.message)) << run.Err.toStdString();
      EXPECT_EQ(ToBytes(SourceCard()), ReadAll(cardPath));
    }
  }
}

}  // namespace
}  // namespace zantle::testing
