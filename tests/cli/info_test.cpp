// info: the card's directory, save titles and the paint save's block.
#include "tests/cli/cli_harness.h"

namespace zantle::testing {
namespace {

// Directory frame f starts at byte 128 * f. The 32-bit state is stored low byte first, so 0x51
// gives 51 00 00 00. The name is copied from byte 10 onward. An empty name copies nothing and
// leaves whatever those bytes held before.
void PutFrame(CardBytes& card, int f, std::uint32_t state, const QByteArray& name) {
  std::uint8_t* frame = card.data() + 128 * f;
  for (int i = 0; i < 4; ++i) frame[i] = std::uint8_t(state >> (8 * i));
  std::copy(name.begin(), name.end(), frame + 10);
}

// Block b starts at byte 8192 * b. It gets 'S', 'C' at its start and the title bytes from offset
// 4, copied exactly as given with no conversion or terminator.
void PutTitle(CardBytes& card, int block, const QByteArray& shiftJis) {
  std::uint8_t* frame = card.data() + 8192 * block;
  frame[0] = 'S';
  frame[1] = 'C';
  std::copy(shiftJis.begin(), shiftJis.end(), frame + 4);
}

TEST(CliInfoTest, ListsEveryFrameWithTitlesAndTheHighestPaintSave) {
  CardBytes card{};
  card[0] = 'M';
  card[1] = 'C';
  // Every frame from 1 to 15 starts as 0xA0, which the output shows as free. The frames below then
  // overwrite single entries, so any frame left alone must still report free.
  for (int f = 1; f <= 15; ++f) PutFrame(card, f, 0xA0, {});
  // "ペイント 2" in Shift-JIS, padded with two ideographic spaces.
  const QByteArray kPaintTitle("\x83\x79\x83\x43\x83\x93\x83\x67 2\x81\x40\x81\x40");
  PutFrame(card, 3, 0x51, "BISLPM-86252paint");
  PutTitle(card, 3, "PAINT ONE");
  PutFrame(card, 4, 0x52, "");
  PutFrame(card, 5, 0x53, "");
  // This frame has the same name as frame 3, so there are two paint-save candidates. The last line
  // expects block 7, the higher one.
  PutFrame(card, 7, 0x51, "BISLPM-86252paint");
  PutTitle(card, 7, kPaintTitle);
  // The 0x01 byte inside the name is expected to come out as '?' in the listing.
  PutFrame(card, 9, 0xA1, "BASLUS-01234\x01OLD");
  PutTitle(card, 9, "OLD");
  // A state that matches none of the others is expected to print as unknown, followed by its full
  // hex value.
  PutFrame(card, 10, 0x12345678, "");

  Workspace ws;
  const CliRun run = RunCli({"info", ws.WriteCard("several.mcd", card)});
  ASSERT_TRUE(Exited(run, 0));
  const QStringList lines = run.Out.split('\n');
  const struct {
    int block;
    QString line;
  } expected[] = {
      {1, "1\t空き / free\t\t"},
      {3, "3\t使用中(先頭) / in use (first)\tBISLPM-86252paint\tPAINT ONE"},
      {4, "4\t使用中(途中) / in use (middle)\t\t"},
      {5, "5\t使用中(末尾) / in use (last)\t\t"},
      {7, "7\t使用中(先頭) / in use (first)\tBISLPM-86252paint\tペイント 2"},
      {9, "9\t削除済み(先頭) / deleted (first)\tBASLUS-01234?OLD\tOLD"},
      {10, "10\t不明 / unknown (0x12345678)\t\t"},
      {15, "15\t空き / free\t\t"},
  };
  // card, container, heading, 15 frames, save, ""
  ASSERT_EQ(20, lines.size()) << run.Out.toStdString();
  EXPECT_EQ("形式 / container: raw (.mcd, .mcr, .ps …)", lines[1]);
  for (const auto& e : expected) EXPECT_EQ(e.line, lines[2 + e.block]);
  EXPECT_EQ("ペイントデータ / paint save: ブロック / block 7", lines[18]);
}

TEST(CliInfoTest, ReportsACardWithoutPaintSaveAndRefusesAMissingCard) {
  Workspace ws;
  const CliRun none = RunCli({"info", ws.WriteCard("other.ps", MakeMcCard(0))});
  ASSERT_TRUE(Exited(none, 0));
  EXPECT_TRUE(none.Out.contains("paint save: なし / none")) << none.Out.toStdString();

  // A missing card exits with 1, prints nothing on stdout, and prints exactly this one line,
  // including the path, on stderr.
  const CliRun missing = RunCli({"info", ws.Path("missing.ps")});
  ASSERT_TRUE(Exited(missing, 1));
  EXPECT_TRUE(missing.Out.isEmpty());
  EXPECT_EQ(QString("エラー: ファイルがありません / error: no such file: %1\n")
                .arg(ws.Path("missing.ps")),
            missing.Err);
}

// A card without a paint save: info counts the free blocks and names the command
// that adds one; insert without a save file adds the template's paint save into
// the first free block (--dry-run only says which), and never a second one.
TEST(CliInfoTest, ACardWithoutPaintSaveGetsOneFromInsertWithoutASaveFile) {
  CardBytes card = MakeMcCard(0);
  // Frames 1-2 are in use and 3-15 start free. Frame 3 then becomes 0xA1, so only frames 4-15 are
  // free: the 12 expected below, with block 4 the first of them.
  for (int f = 1; f <= 15; ++f) PutFrame(card, f, f <= 2 ? 0x51 : 0xA0, {});
  PutFrame(card, 1, 0x51, "BISLPS-01234GAME");
  PutFrame(card, 3, 0xA1, "BISLPS-05678OLD");
  Workspace ws;
  const QString path = ws.WriteCard("player.mcd", card);

  const CliRun info = RunCli({"info", path});
  ASSERT_TRUE(Exited(info, 0));
  EXPECT_TRUE(info.Out.contains("空きブロック / free blocks: 12\n")) << info.Out.toStdString();
  EXPECT_TRUE(info.Out.contains("zantle-cli insert " + path)) << info.Out.toStdString();

  const CliRun dry = RunCli({"insert", path, "--dry-run"});
  ASSERT_TRUE(Exited(dry, 0));
  EXPECT_TRUE(dry.Out.startsWith("ブロック / block 4:")) << dry.Out.toStdString();
  // The dry run names the block but must leave the card file byte for byte as written.
  EXPECT_EQ(ReadAll(path), ToBytes(card));

  ASSERT_TRUE(Exited(RunCli({"insert", path}), 0));
  // Insert is expected to copy frame 1 of emptymc.dat (bytes 128-255) into frame 4 and block 1 of
  // it (bytes 8192-16383) into block 4. Nothing else changes.
  const QByteArray blank = ReadAll(RuntimeDir() + "/emptymc.dat");
  QByteArray expected = ToBytes(card);
  expected.replace(128 * 4, 128, blank.mid(128, 128));
  expected.replace(8192 * 4, 8192, blank.mid(8192, 8192));
  EXPECT_EQ(ReadAll(path), expected);

  // With a paint save now on the card, a second insert fails with 1 and leaves the file as the
  // first insert wrote it.
  EXPECT_TRUE(Exited(RunCli({"insert", path}), 1));
  EXPECT_EQ(ReadAll(path), expected);
}

}  // namespace
}  // namespace zantle::testing
