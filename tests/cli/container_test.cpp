// Cards in every container: info names it, convert moves the card between
// containers, extract and insert move the paint save between cards, and the other
// commands read and write the card inside. Files are built from the published
// layouts by the test support.
#include "core/card_container.h"
#include "tests/cli/cli_harness.h"

namespace zantle::testing {
namespace {

constexpr int kBlock = 6;
constexpr ContainerKind kWritable[] = {ContainerKind::Raw, ContainerKind::DexDrive,
                                       ContainerKind::Vgs};

QString Ext(ContainerKind kind) {
  return FactsOf(kind).Extensions.front();
}

std::string KindName(ContainerKind kind) {
  return FactsOf(kind).Name;
}

::testing::AssertionResult RefusedWith(const CliRun& run, const QString& reason) {
  if (run.Exit != 1) {
    return ::testing::AssertionFailure() << "exit " << run.Exit << "; " << run.Err.toStdString();
  }
  if (!run.Err.startsWith("エラー: ") || !run.Err.contains("error: " + reason)) {
    return ::testing::AssertionFailure() << run.Err.toStdString();
  }
  return ::testing::AssertionSuccess();
}

// A directory frame as a card manager writes it.
void PutFrame(CardBytes& card, int f, std::uint32_t state, const QByteArray& name = {}) {
  std::uint8_t* frame = card.data() + 128 * f;
  std::fill(frame, frame + 128, 0);
  for (int i = 0; i < 4; ++i) frame[i] = std::uint8_t(state >> (8 * i));
  if (state == 0x51) frame[5] = 0x20;
  frame[8] = frame[9] = 0xFF;
  std::copy(name.begin(), name.end(), frame + 10);
  std::uint8_t x = 0;
  for (int i = 0; i < 127; ++i) x ^= frame[i];
  frame[127] = x;
}

// A card whose directory says: blocks 1-3 in use, 4 deleted, 5 free, the rest of
// the card's blocks as `rest`; the paint save in none of them.
CardBytes CardWithoutPaintSave(std::uint32_t rest = 0xA0) {
  CardBytes card = MakeMcCard(0, 31);
  PutFrame(card, 1, 0x51, "BASLUS-00001GAME");
  PutFrame(card, 2, 0x52);
  PutFrame(card, 3, 0x53);
  PutFrame(card, 4, 0xA1, "BISLPM-00002OLD");
  for (int f = 5; f <= 15; ++f) PutFrame(card, f, f == 5 ? 0xA0 : rest);
  return card;
}

// The paint save's block of a card made by MakeMcCard: "SC" at its start.
CardBytes CardWithPaintSave(int block, unsigned seed) {
  CardBytes card = MakeMcCard(block, seed);
  card[8192 * block] = 'S';
  card[8192 * block + 1] = 'C';
  return card;
}

QByteArray Slice(const CardBytes& card, int at, int size) {
  return QByteArray(reinterpret_cast<const char*>(card.data()) + at, size);
}

TEST(CliContainerTest, InfoNamesTheContainerAndListsTheCardInside) {
  Workspace ws;
  const CardBytes card = MakeMcCard(kBlock, 2);
  const QString rawListing = RunCli({"info", ws.WriteCard("card.mcd", card)}).Out;
  const struct {
    ContainerKind kind;
    const char* label;
  } cases[] = {
      {ContainerKind::DexDrive, "DexDrive (.gme)"},
      {ContainerKind::Vgs, "VGS (.mem, .vgs)"},
      {ContainerKind::PspVita, "PSP/Vita (.vmp)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const QString path = ws.Path("card." + Ext(c.kind));
    ASSERT_TRUE(WriteAll(path, ContainerFile(c.kind, card)));
    const CliRun run = RunCli({"info", path});
    ASSERT_TRUE(Exited(run, 0));
    QStringList lines = run.Out.split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(QString("形式 / container: ") + c.label, lines[1]);
    // Past the first two lines the listing is the raw card's.
    EXPECT_EQ(rawListing.section('\n', 2), run.Out.section('\n', 2));
    EXPECT_TRUE(run.Out.contains("block 6"));
  }
}

// Every command takes or refuses a card file by the same rule: a file whose card
// does not begin with "MC" is no card (nothing is read at a wrong offset), one
// shorter than a card is refused, a container cut short is refused with its sizes.
TEST(CliContainerTest, EveryCommandRefusesWhatIsNoCard) {
  Workspace ws;
  const CardBytes noMc = MakeCard(kBlock, 2);
  QByteArray cut = ContainerFile(ContainerKind::Vgs, MakeMcCard(kBlock, 2)).left(1000);
  const QString vgs = ws.Path("cut.vgs");
  ASSERT_TRUE(WriteAll(vgs, cut));
  ASSERT_TRUE(WriteAll(ws.Path("short.mcd"), ToBytes(MakeMcCard(kBlock, 2)).left(100000)));
  const struct {
    QString path;
    QString reason;
  } cases[] = {
      {ws.WriteCard("noise.mcr", noMc),
       "not a memory card image (no \"MC\" where the card begins)"},
      {ws.Path("noise.gme"), "not a memory card image"},
      {ws.Path("short.mcd"), "shorter than a card image"},
      {vgs, QString("VGS card image cut short: %1 (1000 / 131136 bytes)").arg(vgs)},
  };
  ASSERT_TRUE(WriteAll(ws.Path("noise.gme"), ContainerFile(ContainerKind::DexDrive, noMc)));
  const QString picture = ws.WriteImage("in.png", SolidImage(kSlots, 0xC87C28));
  const QString save = ws.Path("p.mcs");
  ASSERT_TRUE(
      Exited(RunCli({"extract", ws.WriteCard("from.ps", CardWithPaintSave(3, 1)), save}), 0));
  const QStringList before = ws.Entries();
  for (const auto& c : cases) {
    const QList<QStringList> commands = {
        {"info", c.path},
        {"export", c.path, ws.Path("out.png")},
        {"preview", c.path, ws.Path("out.gif")},
        {"convert", c.path, ws.Path("out.mcd")},
        {"extract", c.path, ws.Path("out.mcs")},
        {"import", c.path, picture},
        {"insert", c.path, save},
    };
    for (const QStringList& command : commands) {
      SCOPED_TRACE((command.join(' ')).toStdString());
      const QByteArray file = ReadAll(c.path);
      const CliRun run = RunCli(command);
      EXPECT_TRUE(RefusedWith(run, c.reason));
      EXPECT_TRUE(run.Out.isEmpty());
      EXPECT_EQ(file, ReadAll(c.path));
    }
  }
  EXPECT_EQ(before, ws.Entries());
}

// Which directory frame is the paint save, for every command: only a frame in use
// as a save's first block (0x51); a deleted one keeps its name but is not the
// save, nor is a name left in a middle or last frame. The highest live one wins.
// insert replaces the live one, else takes the first free block, never a deleted
// save's.
TEST(CliContainerTest, ThePaintSaveIsTheLiveFirstBlockThatCarriesItsName) {
  const QByteArray paint = "BISLPM-86252paint";
  const struct {
    const char* name;
    std::vector<std::pair<int, std::uint32_t>> named;  // frames carrying the name, and state
    int found;                                         // the paint save's block, 0 for none
    int insert;                                        // the block insert writes
  } cases[] = {
      {"live", {{3, 0x51}}, 3, 3},
      {"live then deleted", {{3, 0x51}, {7, 0xA1}}, 3, 3},
      {"deleted alone", {{2, 0xA1}}, 0, 3},
      {"middle and last", {{2, 0x52}, {3, 0x53}}, 0, 4},
      {"deleted middle and last", {{2, 0xA2}, {3, 0xA3}}, 0, 4},
      {"two live", {{3, 0x51}, {9, 0x51}}, 9, 9},
  };
  Workspace ws;
  const QString save = ws.Path("p.mcs");
  const CardBytes from = CardWithPaintSave(5, 2);
  ASSERT_TRUE(Exited(RunCli({"extract", ws.WriteCard("from.ps", from), save}), 0));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Block 1 holds another game's save; everything not named is free.
    CardBytes card = MakeMcCard(0, 40);
    PutFrame(card, 1, 0x51, "BASLUS-00001GAME");
    for (int f = 2; f <= 15; ++f) PutFrame(card, f, 0xA0);
    for (const auto& [frame, state] : c.named) {
      PutFrame(card, frame, state, paint);
      card[8192 * frame] = 'S';
      card[8192 * frame + 1] = 'C';
    }
    const QString path = ws.WriteCard("card.mcd", card);
    const QString info = RunCli({"info", path}).Out;
    // Without a paint save, the free blocks and the command that adds one follow.
    EXPECT_TRUE(info.contains(c.found == 0
                                  ? QString("paint save: なし / none\n")
                                  : QString("paint save: ブロック / block %1\n").arg(c.found)))
        << info.toStdString();
    EXPECT_TRUE(Exited(RunCli({"export", path, ws.Path("out.png")}), c.found == 0 ? 1 : 0));

    ASSERT_TRUE(Exited(RunCli({"insert", path, save}), 0));
    const QByteArray after = ReadAll(path);
    EXPECT_EQ(Slice(from, 8192 * 5, 8192), after.mid(8192 * c.insert, 8192));
    for (int block = 1; block <= 15; ++block) {
      if (block == c.insert) continue;
      EXPECT_EQ(Slice(card, 8192 * block, 8192), after.mid(8192 * block, 8192))
          << "block " << block;
    }
  }
}

// Every container to every writable one, by OUT's extension and by --to: the same
// header when the container stays, a new one from the published layout otherwise.
TEST(CliContainerTest, ConvertWritesEachWritableContainerByteForByte) {
  Workspace ws;
  const CardBytes card = MakeMcCard(kBlock, 7);
  for (const ContainerKind from : kContainerKinds) {
    QByteArray header = NoteHeader(from, card);
    if (from == ContainerKind::DexDrive) header.replace(0x140, 5, "notes");
    const QByteArray source = header + ToBytes(card);
    const QString in = ws.Path("in." + Ext(from));
    ASSERT_TRUE(WriteAll(in, source));
    for (const ContainerKind to : kWritable) {
      SCOPED_TRACE(KindName(from) + " to " + KindName(to));
      const QByteArray expected = (from == to ? header : NoteHeader(to, card)) + ToBytes(card);
      const QString byName = ws.Path("out." + Ext(to).toUpper());
      ASSERT_TRUE(Exited(RunCli({"convert", in, byName}), 0));
      EXPECT_EQ(expected, ReadAll(byName));
      const QString byOption = ws.Path("out.bin");
      const QString option[] = {"raw", "gme", "vgs"};
      ASSERT_TRUE(Exited(RunCli({"convert", in, byOption, "--to", option[int(to)]}), 0));
      EXPECT_EQ(expected, ReadAll(byOption));
      EXPECT_EQ(source, ReadAll(in));
    }
  }
}

TEST(CliContainerTest, ConvertRefusesWithAReasonAndWritesNothing) {
  Workspace ws;
  const QString card = ws.WriteCard("card.mcr", MakeMcCard(kBlock, 7));
  const struct {
    QStringList args;
    QString reason;
  } cases[] = {
      {{"convert", card, ws.Path("SCEVMC0.VMP")}, "cannot write a PSP/Vita .vmp"},
      {{"convert", card, ws.Path("x.gme"), "--to=vmp"}, "cannot write a PSP/Vita .vmp"},
      {{"convert", card, ws.Path("x.txt")}, "cannot tell the container from OUT's name"},
      {{"convert", card, card, "--to", "gme"}, "the output would overwrite the card"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    EXPECT_TRUE(RefusedWith(RunCli(c.args), c.reason));
    EXPECT_EQ(QStringList{"card.mcr"}, ws.Entries());
  }
  const CliRun bad = RunCli({"convert", card, ws.Path("x.gme"), "--to", "mcd"});
  EXPECT_TRUE(Exited(bad, 2));
  EXPECT_TRUE(bad.Err.contains("--to is raw, gme or vgs: mcd")) << bad.Err.toStdString();
  EXPECT_TRUE(Exited(RunCli({"export", card, ws.Path("x.png"), "--to", "gme"}), 2));
}

// export reads the card inside any container; import writes it back in its own,
// the header and every byte outside the arrows unchanged; a PSP/Vita card is
// never written.
TEST(CliContainerTest, ExportAndImportWorkInsideTheContainer) {
  Workspace ws;
  const CardBytes card = MakeMcCard(kBlock, 8);
  ASSERT_TRUE(Exited(RunCli({"export", ws.WriteCard("raw.ps", card), ws.Path("raw.png")}), 0));
  const QByteArray sheet = ReadAll(ws.Path("raw.png"));
  const QString rainbow = ws.WriteImage("rainbow1.png", SolidImage(1, 0xC87C28));
  for (const auto& [kind, damaged] :
       std::vector<std::pair<ContainerKind, bool>>{{ContainerKind::Raw, false},
                                                   {ContainerKind::DexDrive, false},
                                                   {ContainerKind::DexDrive, true},
                                                   {ContainerKind::Vgs, false},
                                                   {ContainerKind::Vgs, true},
                                                   {ContainerKind::PspVita, false},
                                                   {ContainerKind::PspVita, true}}) {
    SCOPED_TRACE(KindName(kind) + (damaged ? " with damaged magic" : ""));
    const QString path = ws.Path("card." + Ext(kind));
    QByteArray file = ContainerFile(kind, card);
    if (damaged) file[1] = 'x';  // a file of the container's size, "MC" where its card starts
    ASSERT_TRUE(WriteAll(path, file));
    ASSERT_TRUE(Exited(RunCli({"export", path, ws.Path("out.png")}), 0));
    EXPECT_EQ(sheet, ReadAll(ws.Path("out.png")));

    const CliRun import = RunCli({"import", path, rainbow, "--slot", "2"});
    if (!FactsOf(kind).Writable) {
      EXPECT_TRUE(RefusedWith(import, "a PSP/Vita card is not written"));
      EXPECT_EQ(file, ReadAll(path));
      continue;
    }
    ASSERT_TRUE(Exited(import, 0));
    const QByteArray after = ReadAll(path);
    const int header = FactsOf(kind).HeaderSize;
    const int arrow = header + 8192 * kBlock + 512 + 512 * 2;
    ASSERT_EQ(file.size(), after.size());
    EXPECT_EQ(file.left(arrow), after.left(arrow));
    EXPECT_EQ(QByteArray(512, char(0x55)), after.mid(arrow, 512));  // rainbow 1 is code 5
    EXPECT_EQ(file.mid(arrow + 512), after.mid(arrow + 512));
  }
}

// extract writes the paint save's directory frame and block (.mcs) or the block
// alone (no extension); insert puts it into another card.
TEST(CliContainerTest, ExtractedSavesGoIntoAnotherCard) {
  Workspace ws;
  const CardBytes from = CardWithPaintSave(9, 3);
  const QString source = ws.Path("from.gme");
  ASSERT_TRUE(WriteAll(source, ContainerFile(ContainerKind::DexDrive, from)));
  const QString mcs = ws.Path("paint.mcs");
  const QString raw = ws.Path("BISLPM-86252paint");
  ASSERT_TRUE(Exited(RunCli({"extract", source, mcs}), 0));
  ASSERT_TRUE(Exited(RunCli({"extract", source, raw}), 0));
  EXPECT_EQ(Slice(from, 128 * 9, 128) + Slice(from, 8192 * 9, 8192), ReadAll(mcs));
  EXPECT_EQ(Slice(from, 8192 * 9, 8192), ReadAll(raw));

  for (const QString& save : {mcs, raw}) {
    SCOPED_TRACE(save.toStdString());
    // Over the card's own paint save: its block replaced, its directory frame kept.
    const CardBytes own = CardWithPaintSave(4, 11);
    const QString target = ws.WriteCard("own.mcr", own);
    ASSERT_TRUE(Exited(RunCli({"insert", target, save}), 0));
    CardBytes expected = own;
    std::copy_n(from.begin() + 8192 * 9, 8192, expected.begin() + 8192 * 4);
    EXPECT_EQ(ToBytes(expected), ReadAll(target));
  }
}

// A card without a paint save gets it in its first free block with a new
// directory frame; a DexDrive header's mirrors of that frame follow, and the
// block's old comment goes.
TEST(CliContainerTest, InsertIntoTheFirstFreeBlockWithANewDirectoryFrame) {
  Workspace ws;
  const CardBytes from = CardWithPaintSave(9, 3);
  ASSERT_TRUE(Exited(RunCli({"extract", ws.WriteCard("from.ps", from), ws.Path("p.mcs")}), 0));
  const CardBytes card = CardWithoutPaintSave();
  QByteArray header = NoteHeader(ContainerKind::DexDrive, card);
  for (int i = 0x40; i < 0xF40; ++i) header[i] = char('a' + i % 26);
  const QString target = ws.Path("card.gme");
  ASSERT_TRUE(WriteAll(target, header + ToBytes(card)));

  const CliRun dry = RunCli({"insert", target, ws.Path("p.mcs"), "--dry-run"});
  ASSERT_TRUE(Exited(dry, 0));
  EXPECT_TRUE(dry.Out.contains("block 5")) << dry.Out.toStdString();
  EXPECT_TRUE(dry.Out.contains("dry run, card not written"));
  EXPECT_EQ(header + ToBytes(card), ReadAll(target));

  ASSERT_TRUE(Exited(RunCli({"insert", target, ws.Path("p.mcs")}), 0));
  CardBytes expected = card;
  PutFrame(expected, 5, 0x51, "BISLPM-86252paint");
  std::copy_n(from.begin() + 8192 * 9, 8192, expected.begin() + 8192 * 5);
  QByteArray expectedHeader = header;
  expectedHeader[0x15 + 5] = char(0x51);
  expectedHeader[0x25 + 5] = char(0xFF);
  expectedHeader.replace(0x40 + 256 * 4, 256, QByteArray(256, '\0'));
  EXPECT_EQ(expectedHeader + ToBytes(expected), ReadAll(target));

  // The card now has a paint save: another insert replaces it, never a second one.
  ASSERT_TRUE(Exited(RunCli({"insert", target, ws.Path("p.mcs")}), 0));
  EXPECT_EQ(expectedHeader + ToBytes(expected), ReadAll(target));
}

TEST(CliContainerTest, InsertRefusesAndLeavesTheCardAlone) {
  Workspace ws;
  const CardBytes from = CardWithPaintSave(9, 3);
  const QString good = ws.Path("good.mcs");
  ASSERT_TRUE(Exited(RunCli({"extract", ws.WriteCard("from.ps", from), good}), 0));
  const QByteArray mcs = ReadAll(good);
  QByteArray twoBlocks = mcs + Slice(from, 8192 * 3, 8192);
  QByteArray otherName = mcs;
  otherName.replace(10, 17, "BISLPM-86252other");
  QByteArray noSc = mcs;
  noSc[128] = 'X';
  // Blocks 1-4 in use or deleted, 5 free: fill block 5 too.
  CardBytes noFree = CardWithoutPaintSave(0x52);
  PutFrame(noFree, 5, 0xA3);
  const QString noFreePath = ws.WriteCard("nofree.mcd", noFree);
  // Blocks 11-15 left all zero, as some emulators leave a card they never formatted.
  CardBytes unformatted = noFree;
  for (int f = 11; f <= 15; ++f) PutFrame(unformatted, f, 0x00);
  const QString unformattedPath = ws.WriteCard("unformatted.mcr", unformatted);
  const QString gme = ws.Path("whole.gme");
  ASSERT_TRUE(WriteAll(gme, ContainerFile(ContainerKind::DexDrive, noFree)));
  const QString vmp = ws.Path("SCEVMC0.VMP");
  ASSERT_TRUE(WriteAll(vmp, ContainerFile(ContainerKind::PspVita, CardWithoutPaintSave())));
  const QString card = ws.WriteCard("card.mcd", CardWithoutPaintSave());
  auto save = [&ws](const QString& name, const QByteArray& bytes) {
    WriteAll(ws.Path(name), bytes);
    return ws.Path(name);
  };
  const struct {
    QString card;
    QString save;
    QString reason;
  } cases[] = {
      {noFreePath, good, "no free block on the card"},
      {vmp, good, "a PSP/Vita card is not written"},
      {card, save("two.mcs", twoBlocks), "the save is not one block"},
      {card, save("other.mcs", otherName), "not the paint save"},
      {card, save("nosc.mcs", noSc), "not the paint save"},
      {card, save("arrows", mcs.mid(128)), "not the paint save"},
      {card, save("BISLPM-86252paint", mcs.left(5000)), "not a single save"},
      {card, save("BISLPM-86252paint.png", QByteArray(3 * 8192, 'S')), "the save is not one block"},
      {unformattedPath, good, "5 blocks of the card are unformatted"},
      {card, noFreePath, "a whole memory card image, not a single save"},
      {card, gme, "a whole memory card image, not a single save"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.card + " " + c.save).toStdString());
    const QByteArray before = ReadAll(c.card);
    EXPECT_TRUE(RefusedWith(RunCli({"insert", c.card, c.save}), c.reason));
    EXPECT_EQ(before, ReadAll(c.card));
  }
}

TEST(CliContainerTest, ExtractRefusesOtherNamesAndCardsWithoutThePaintSave) {
  Workspace ws;
  const QString card = ws.WriteCard("card.mcd", CardWithPaintSave(2, 4));
  EXPECT_TRUE(
      RefusedWith(RunCli({"extract", card, ws.Path("save.psx")}), "unknown single-save format"));
  EXPECT_TRUE(RefusedWith(
      RunCli({"extract", ws.WriteCard("none.mcd", CardWithoutPaintSave()), ws.Path("p.mcs")}),
      "no paint save on this card"));
  EXPECT_EQ((QStringList{"card.mcd", "none.mcd"}), ws.Entries());
}

}  // namespace
}  // namespace zantle::testing
