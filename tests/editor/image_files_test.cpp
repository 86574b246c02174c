/*
 * Checks how the editor tells picture files from card files by their first bytes and not by their
 * names. It also checks that picture reads stop at a size bound, that an export may overwrite only
 * a PNG picture or nothing, and that a dropped picture reaches the canvas reader without a
 * question. Each test writes its files into a fresh DataDir and looks only at return values and at
 * what RecordingShell recorded.
 */
#include "editor/image_files.h"

#include <gtest/gtest.h>

#include <QFile>

#include "editor/commands.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_shell.h"
#include "wording/wording.h"

namespace zantle::testing {
namespace {

// The explicit length of 16 keeps the embedded zero bytes; without it the literal would end at its
// first zero.
const QByteArray kPngStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// One file for the head check: its name in the DataDir, its whole content, and whether
// IsPictureFile should call it a picture.
struct HeadCase {
  const char* Name;
  QByteArray Bytes;
  bool Picture;
};

// Content alone decides: card.png holds picture bytes and is a picture, while raw.png holds a card
// and is not. The cut-off three-byte head and the empty file are also refused.
TEST(ImageFiles, PicturesAreToldFromCardsByTheirFirstBytes) {
  const HeadCase cases[] = {
      {"card.png", kPngStart, true},  // the name does not count
      {"a.gif", "GIF87a\x20\0", true},
      {"b.gif", "GIF89a\x20\0", true},
      {"c.bmp", "BM\x36\x0c\0\0", true},
      {"raw.png", ToBytes(MakeCard(2)), false},
      {"dexdrive.gme", QByteArray("123-456-STD\0", 12) + QByteArray(200, '\0'), false},
      {"vgs.png", QByteArray("VgsM") + QByteArray(200, '\0'), false},
      {"short.png", "\x89PN", false},
      {"empty.png", "", false},
  };
  DataDir dir;
  for (const HeadCase& c : cases) {
    ASSERT_TRUE(dir.Write(QString::fromLatin1(c.Name), c.Bytes));
    EXPECT_EQ(IsPictureFile(dir.File(QString::fromLatin1(c.Name))), c.Picture) << c.Name;
  }
  // A name with no file behind it, and the DataDir folder itself, both count as not a picture.
  EXPECT_FALSE(IsPictureFile(dir.File("missing.png")));
  EXPECT_FALSE(IsPictureFile(dir.Path()));
}

// A good read gives Ok and the exact bytes; a missing file gives the worded not-found error; a
// file one byte over kPictureFileLimit is refused with empty Bytes.
TEST(ImageFiles, ReadsAPictureFileWithABound) {
  DataDir dir;
  ASSERT_TRUE(dir.Write("ok.png", kPngStart));
  const PictureFileRead ok = ReadPictureFile(dir.File("ok.png"));
  EXPECT_TRUE(ok.Ok);
  EXPECT_EQ(ok.Bytes, kPngStart);

  const PictureFileRead missing = ReadPictureFile(dir.File("gone.png"));
  EXPECT_FALSE(missing.Ok);
  EXPECT_EQ(Word(missing.Error), QStringLiteral("ファイルが見つかりません。"));

  QFile big(dir.File("big.png"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(big.resize(kPictureFileLimit + 1));  // sparse: no 16 MiB written
  big.close();
  const PictureFileRead tooBig = ReadPictureFile(dir.File("big.png"));
  EXPECT_FALSE(tooBig.Ok);
  EXPECT_TRUE(tooBig.Bytes.isEmpty());
  EXPECT_TRUE(Word(tooBig.Error).contains(QStringLiteral("大きすぎます")));
}

// An empty refusal means the export may write there: a new name, an existing picture, or a link
// pointing nowhere. A card, a non-picture text file and a link to a card are refused, and each
// refusal text starts with the file name.
TEST(ImageFiles, TheExportReplacesOnlyPngPictures) {
  DataDir dir;
  ASSERT_TRUE(dir.Write("old.png", kPngStart));
  ASSERT_TRUE(dir.Write("card.png", ToBytes(MakeCard(2))));
  ASSERT_TRUE(dir.Write("notes.png", "notes"));
  ASSERT_TRUE(QFile::link(dir.File("card.png"), dir.File("link.png")));
  ASSERT_TRUE(QFile::link(dir.File("nowhere.png"), dir.File("dangling.png")));
  const struct {
    const char* Name;
    bool Refused;
  } cases[] = {{"new.png", false}, {"old.png", false},  {"dangling.png", false},
               {"card.png", true}, {"notes.png", true}, {"link.png", true}};
  for (const auto& c : cases) {
    const QString refusal = ImageExportRefusal(dir.File(QString::fromLatin1(c.Name)));
    EXPECT_EQ(!refusal.isEmpty(), c.Refused) << c.Name;
    if (c.Refused) {
      EXPECT_TRUE(refusal.startsWith(QString::fromLatin1(c.Name))) << refusal.toStdString();
    }
  }
  EXPECT_FALSE(ImageExportRefusal(dir.Path()).isEmpty());  // a folder
}

// Dirty is set, so a card drop would ask first; the picture drop must still ask nothing. Only
// arrow.ps reaches the readPicture callback.
TEST(ImageFiles, ADroppedPictureGoesToTheCanvasWithoutAQuestion) {
  DataDir dir;
  auto state = MakeState();
  state->Dirty = true;
  RecordingShell shell;
  ASSERT_TRUE(dir.Write("arrow.ps", kPngStart));
  QStringList read;
  const auto readPicture = [&](const QString& path) { read << path; };

  DropFiles(*state, shell, {dir.File("arrow.ps"), dir.File("other.png")}, readPicture);
  EXPECT_EQ(read, QStringList{dir.File("arrow.ps")});
  EXPECT_TRUE(shell.Questions.empty());

  // A card (anything but a picture) asks first, as before.
  ASSERT_TRUE(dir.Write("card.png", ToBytes(MakeCard(2))));
  // Cancelling the unsaved-work question leaves the card unopened: CurrentPath stays empty and the
  // callback count stays at one.
  shell.Answers = {Answer::Cancel};
  DropFiles(*state, shell, {dir.File("card.png")}, readPicture);
  EXPECT_EQ(read.size(), 1);
  EXPECT_EQ(shell.Questions.size(), 1u);
  EXPECT_TRUE(state->CurrentPath.isEmpty());
}

}  // namespace
}  // namespace zantle::testing
