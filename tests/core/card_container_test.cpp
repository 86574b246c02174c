/*
 * Checks that card containers are told apart by their content and size, unwrapped into a card
 * buffer plus a kept header, and wrapped back byte for byte. Files are built in memory from the
 * ContainerFile and NoteHeader helpers and passed through UnwrapCard, ConvertContainer,
 * NoteDirectoryChange and MakeContainerHeader. Results are compared against the expected header
 * bytes and card offsets: 0xF40 for DexDrive, 0x40 for VGS, 0x80 for PSP/Vita and 0 for raw.
 * Refusals must report the kind and the needed and received sizes, and must leave the caller's
 * container and buffer alone. A final group works on real files through ReadContainerFile and
 * WriteContainerFile.
 */
#include "core/card_container.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "core/card_file.h"
#include "tests/support/fixtures.h"
#include "wording/wording.h"

namespace zantle {
namespace {

using testing::ContainerFile;
using testing::MakeMcCard;
using testing::NoteHeader;
using testing::ToBytes;
using testing::WriteAll;

// Short aliases for the four kinds keep each case in the tables below on one line.
constexpr ContainerKind kRaw = ContainerKind::Raw;
constexpr ContainerKind kDex = ContainerKind::DexDrive;
constexpr ContainerKind kVgs = ContainerKind::Vgs;
constexpr ContainerKind kVmp = ContainerKind::PspVita;

// The kind's name from FactsOf labels SCOPED_TRACE output, so a failure shows which container it
// came from.
std::string KindName(ContainerKind kind) {
  return FactsOf(kind).Name;
}

// Every container as the card managers write it: the header is kept byte for byte,
// the card comes from its offset, and wrapping gives the very same file back.
TEST(CardContainerTest, EachContainerUnwrapsAndWrapsBackByteForByte) {
  const auto card = std::make_unique<CardBytes>(MakeMcCard(6, 21));
  // For every kind, the built file must be ContainerFileSize bytes long and unwrap to that kind in
  // both the outcome and the container. It must keep exactly the helper's header, yield the same
  // card with its save at block 6, and wrap back to the identical file.
  for (const ContainerKind kind : kContainerKinds) {
    SCOPED_TRACE(KindName(kind));
    const QByteArray file = ContainerFile(kind, *card);
    ASSERT_EQ(ContainerFileSize(kind), file.size());
    CardContainer container;
    auto out = std::make_unique<CardBytes>();
    const UnwrapOutcome u = UnwrapCard(file, container, *out);
    ASSERT_TRUE(u.Ok) << Word(u.Error).toStdString();
    EXPECT_EQ(kind, u.Kind);
    EXPECT_EQ(kind, container.Kind);
    EXPECT_EQ(NoteHeader(kind, *card), container.Header);
    EXPECT_TRUE(*out == *card);
    EXPECT_EQ(6, FindPaintSave(*out, kPaintSignature));
    EXPECT_EQ(file, WrapCard(container, *out));
  }
}

// Files by their content and size: damaged magic, cut off, too long, and cards
// that only look like a container.
struct DetectCase {
  const char* name;
  QByteArray (*make)(const CardBytes& card);
  // kind is checked even when ok is false, because a refusal still reports which container the
  // content looked like.
  bool ok;
  ContainerKind kind;
  int cardAt;  // file offset of the card's first byte (when ok)
};

// Overwrites bytes 0 and 2 so the leading magic no longer matches, while the size and every other
// byte stay the same.
QByteArray Damaged(ContainerKind kind, const CardBytes& card) {
  QByteArray f = ContainerFile(kind, card);
  f[0] = 'x';
  f[2] = 'y';
  return f;
}

// Raw files of any length, even empty or 70000 bytes too long, are accepted as raw from offset 0.
// A damaged magic is still recognised when the file has the container's exact size and "MC" at the
// card's offset. Breaking that "M" (DexDrive, 0xF40) or "C" (PSP/Vita, 0x81), or adding one byte
// (VGS), turns the file into raw. With the magic intact, trailing bytes are allowed, but a shorter
// file is refused under its kind.
const DetectCase kDetectCases[] = {
    {"Raw", [](const CardBytes& c) { return ToBytes(c); }, true, kRaw, 0},
    {"RawShort", [](const CardBytes& c) { return ToBytes(c).left(1000); }, true, kRaw, 0},
    {"RawLong", [](const CardBytes& c) { return ToBytes(c) + QByteArray(70000, 'T'); }, true, kRaw,
     0},
    {"Empty", [](const CardBytes&) { return QByteArray(); }, true, kRaw, 0},
    {"DexDriveDamagedMagic", [](const CardBytes& c) { return Damaged(kDex, c); }, true, kDex,
     0xF40},
    {"VgsDamagedMagic", [](const CardBytes& c) { return Damaged(kVgs, c); }, true, kVgs, 0x40},
    // Without the magic only the exact size and "MC" at the card's place count.
    {"DexDriveDamagedNoMc",
     [](const CardBytes& c) {
       // Overwrites the first byte of the card, at 0xF40 in this container, so "MC" no longer
       // stands where the card begins.
       QByteArray f = Damaged(kDex, c);
       f[0xF40] = 'N';
       return f;
     },
     true, kRaw, 0},
    {"VgsDamagedOneLonger", [](const CardBytes& c) { return Damaged(kVgs, c) + 'z'; }, true, kRaw,
     0},
    {"VmpDamagedMagic", [](const CardBytes& c) { return Damaged(kVmp, c); }, true, kVmp, 0x80},
    {"VmpDamagedNoMc",
     [](const CardBytes& c) {
       QByteArray f = Damaged(kVmp, c);
       // Offset 0x81 is the card's second byte, since this container places the card at 0x80.
       f[0x81] = 'X';
       return f;
     },
     true, kRaw, 0},
    {"DexDriveLong", [](const CardBytes& c) { return ContainerFile(kDex, c) + "tail"; }, true, kDex,
     0xF40},
    {"VgsLong", [](const CardBytes& c) { return ContainerFile(kVgs, c) + "tail"; }, true, kVgs,
     0x40},
    {"VmpLong", [](const CardBytes& c) { return ContainerFile(kVmp, c) + "tail"; }, true, kVmp,
     0x80},
    {"DexDriveCut", [](const CardBytes& c) { return ContainerFile(kDex, c).chopped(1); }, false,
     kDex, 0},
    {"VgsCut", [](const CardBytes& c) { return ContainerFile(kVgs, c).left(5000); }, false, kVgs,
     0},
    {"VmpCut", [](const CardBytes& c) { return ContainerFile(kVmp, c).left(0x80); }, false, kVmp,
     0},
    {"VgsMagicAlone", [](const CardBytes&) { return QByteArray("VgsM"); }, false, kVgs, 0},
};

class DetectTest : public ::testing::TestWithParam<DetectCase> {};

TEST_P(DetectTest, TakesTheFileForWhatItHolds) {
  const auto card = std::make_unique<CardBytes>(MakeMcCard(3, 8));
  const QByteArray file = GetParam().make(*card);
  // The container and buffer are preset to values the test can recognise: kind PSP/Vita with
  // header "untouched", and every byte 0xEE. This shows whether UnwrapCard wrote to them.
  CardContainer container{kVmp, "untouched"};
  auto out = std::make_unique<CardBytes>();
  out->fill(0xEE);
  const UnwrapOutcome u = UnwrapCard(file, container, *out);
  EXPECT_EQ(GetParam().kind, u.Kind);
  ASSERT_EQ(GetParam().ok, u.Ok) << Word(u.Error).toStdString();
  // On refusal, Needed must be the full size of the detected kind and Got the file's length. The
  // error text must include the needed number, and neither output may change.
  if (!u.Ok) {
    // Refused with the sizes; nothing written.
    EXPECT_EQ(ContainerFileSize(GetParam().kind), u.Needed);
    EXPECT_EQ(file.size(), u.Got);
    EXPECT_TRUE(Word(u.Error).contains(QString::number(u.Needed))) << Word(u.Error).toStdString();
    EXPECT_EQ(kVmp, container.Kind);
    EXPECT_EQ(QByteArray("untouched"), container.Header);
    EXPECT_EQ(0xEE, (*out)[0]);
    return;
  }
  // On success the header is exactly the bytes before cardAt, and the card is copied from cardAt
  // for up to kCardSize bytes. Every byte past the file's end must be zero, so no 0xEE survives.
  // For RawShort, bytes 0-999 come from the file and byte 1000 onward is 0.
  EXPECT_EQ(GetParam().kind, container.Kind);
  EXPECT_EQ(file.left(GetParam().cardAt), container.Header);
  const QByteArray image = file.mid(GetParam().cardAt, kCardSize);
  for (int i = 0; i < kCardSize; ++i) {
    const std::uint8_t expected = i < image.size() ? std::uint8_t(image[i]) : 0;
    ASSERT_EQ(expected, (*out)[i]) << "card offset " << i;
  }
}

// The name generator uses each case's name, which holds only letters as gtest requires, so results
// read as DetectTest.TakesTheFileForWhatItHolds/VgsCut.
INSTANTIATE_TEST_SUITE_P(Files, DetectTest, ::testing::ValuesIn(kDetectCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Raw, DexDrive and VGS must be writable, and a header made from scratch must equal the helper's
// layout byte for byte. PSP/Vita must not be writable and gets no header check.
TEST(CardContainerTest, NewHeadersFollowThePublishedLayout) {
  const auto card = std::make_unique<CardBytes>(MakeMcCard(2, 5));
  for (const ContainerKind kind : {kRaw, kDex, kVgs}) {
    SCOPED_TRACE(KindName(kind));
    EXPECT_TRUE(FactsOf(kind).Writable);
    EXPECT_EQ(NoteHeader(kind, *card), MakeContainerHeader(kind, *card));
  }
  EXPECT_FALSE(FactsOf(kVmp).Writable);
}

TEST(CardContainerTest, ConvertingKeepsTheHeaderOfTheSameKindOnly) {
  const auto card = std::make_unique<CardBytes>(MakeMcCard(2, 5));
  QByteArray worn = NoteHeader(kDex, *card);
  // These bytes make the header differ from a freshly made one, so the test can tell a kept header
  // from a rebuilt one.
  worn[0x40] = 'c';  // a comment, and a mirror that no longer matches
  worn[0x16] = 0x7F;
  const CardContainer dex{kDex, worn};
  // Converting to the same kind returns the worn header unchanged. Converting to VGS rebuilds the
  // header from the card, and converting to raw leaves it empty. Going from raw back to DexDrive
  // builds a fresh header, since there is nothing of that kind to keep.
  EXPECT_EQ(worn, ConvertContainer(dex, kDex, *card).Header);
  const CardContainer vgs = ConvertContainer(dex, kVgs, *card);
  EXPECT_EQ(kVgs, vgs.Kind);
  EXPECT_EQ(NoteHeader(kVgs, *card), vgs.Header);
  const CardContainer raw = ConvertContainer(dex, kRaw, *card);
  EXPECT_EQ(kRaw, raw.Kind);
  EXPECT_TRUE(raw.Header.isEmpty());
  EXPECT_EQ(NoteHeader(kDex, *card), ConvertContainer(raw, kDex, *card).Header);
}

TEST(CardContainerTest, DirectoryChangeUpdatesOnlyThatFramesMirrorsAndComment) {
  auto card = std::make_unique<CardBytes>(MakeMcCard(2, 5));
  QByteArray header = NoteHeader(kDex, *card);
  // Every comment byte from 0x40 to 0xF3F is filled, so any byte the call clears shows up in the
  // comparison.
  for (int i = 0x40; i < 0xF40; ++i) header[i] = char('a' + i % 26);  // every comment written
  CardContainer dex{kDex, header};
  (*card)[128 * 4] = 0x51;
  (*card)[128 * 4 + 8] = 0xFF;
  // Frame 4 begins at card byte 512 (128 × 4), and its bytes 0 and 8 were just changed. With
  // newSave false, only those two values may be copied into the header, at 0x15 + 4 = 0x19 and
  // 0x25 + 4 = 0x29.
  NoteDirectoryChange(dex, *card, 4, /*newSave=*/false);
  QByteArray expected = header;
  expected[0x15 + 4] = char(0x51);
  expected[0x25 + 4] = char(0xFF);
  EXPECT_EQ(expected, dex.Header);

  // With newSave true, that frame's 256-byte comment at 0x40 + 256 × 3 = 0x340 is zeroed as well.
  // Frame 1's comment would start at 0x40.
  NoteDirectoryChange(dex, *card, 4, /*newSave=*/true);
  expected.replace(0x40 + 256 * 3, 256, QByteArray(256, '\0'));
  EXPECT_EQ(expected, dex.Header);

  // A VGS header must come out of the same call exactly as it was built.
  CardContainer vgs{kVgs, NoteHeader(kVgs, *card)};
  NoteDirectoryChange(vgs, *card, 4, true);
  EXPECT_EQ(NoteHeader(kVgs, *card), vgs.Header);
}

TEST(CardContainerTest, ExtensionsNameTheirContainerInAnyCase) {
  const struct {
    const char* name;
    std::optional<ContainerKind> kind;
  } cases[] = {
      {"epsxe000.mcr", kRaw}, {"CARD1.MCD", kRaw},    {"x.Srm", kRaw},  {"SLOT0.VMC", kRaw},
      {"a.VM1", kRaw},        {"b.ps", kRaw},         {"c.gme", kDex},  {"d.MEM", kVgs},
      {"e.vgs", kVgs},        {"SCEVMC0.VMP", kVmp},  {"disc.bin", {}}, {"save.psx", {}},
      {"noextension", {}},    {"dir.mcd/inside", {}},
  };
  // Matching ignores case, and extensions not in the table give no kind. "dir.mcd/inside" shows
  // that a .mcd folder earlier in the path does not count.
  for (const auto& c : cases) {
    EXPECT_EQ(c.kind, ContainerOfName(QString::fromLatin1(c.name))) << c.name;
  }
}

class ContainerFileTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
};

// A 3 GB file costs one bounded read: its first bytes decide.
TEST_F(ContainerFileTest, HugeFileIsReadOnlyAsFarAsTheLargestContainer) {
  const auto card = std::make_unique<CardBytes>(MakeMcCard(9, 4));
  QFile f(Path("huge.gme"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(ContainerFile(kDex, *card));
  // 3LL << 30 is 3 221 225 472 bytes, made sparse by resize. A failure at this point means the
  // disk refused the file, not that the code under test failed.
  ASSERT_TRUE(f.resize(3LL << 30)) << "no room for a 3 GB sparse file";
  f.close();
  CardContainer container;
  auto out = std::make_unique<CardBytes>();
  const ContainerReadOutcome r = ReadContainerFile(Path("huge.gme"), container, *out);
  ASSERT_TRUE(r.Ok) << Word(r.Error).toStdString();
  // Only kContainerReadLimit bytes may be read, yet the DexDrive container at the file's start
  // must still be found and unwrapped whole.
  EXPECT_EQ(kContainerReadLimit, r.BytesRead);
  EXPECT_EQ(kDex, container.Kind);
  EXPECT_TRUE(*out == *card);
}

TEST_F(ContainerFileTest, WritesTheContainerAndReadsItBack) {
  const auto card = std::make_unique<CardBytes>(MakeMcCard(9, 4));
  // A 300000-byte file already stands at the path. After the write the file must equal the VGS
  // container exactly, so the old tail is gone, and reading it back must return the same header
  // and card.
  ASSERT_TRUE(WriteAll(Path("card.mem"), QByteArray(300000, 'o')));
  const CardContainer vgs{kVgs, NoteHeader(kVgs, *card)};
  ASSERT_TRUE(WriteContainerFile(Path("card.mem"), vgs, *card).Ok);
  EXPECT_EQ(ContainerFile(kVgs, *card), testing::ReadAll(Path("card.mem")));

  CardContainer back;
  auto out = std::make_unique<CardBytes>();
  ASSERT_TRUE(ReadContainerFile(Path("card.mem"), back, *out).Ok);
  EXPECT_EQ(vgs.Header, back.Header);
  EXPECT_TRUE(*out == *card);
}

TEST_F(ContainerFileTest, CutContainerFailsAndLeavesTheOutputsAlone) {
  const auto card = std::make_unique<CardBytes>(MakeMcCard(9, 4));
  // Only the first 70000 bytes of a PSP/Vita container are written. The read must fail as cut,
  // name the kind, mention "PSP/Vita" in its error, and leave both the "kept" header and the 0x11
  // buffer alone.
  ASSERT_TRUE(WriteAll(Path("cut.vmp"), ContainerFile(kVmp, *card).left(70000)));
  CardContainer container{kDex, "kept"};
  auto out = std::make_unique<CardBytes>();
  out->fill(0x11);
  const ContainerReadOutcome r = ReadContainerFile(Path("cut.vmp"), container, *out);
  EXPECT_FALSE(r.Ok);
  EXPECT_TRUE(r.Cut);
  EXPECT_EQ(kVmp, r.Kind);
  EXPECT_TRUE(Word(r.Error).contains("PSP/Vita")) << Word(r.Error).toStdString();
  EXPECT_EQ(QByteArray("kept"), container.Header);
  EXPECT_EQ(0x11, (*out)[0]);

  // A missing file also fails, but not as cut, and it carries its own non-empty error.
  const ContainerReadOutcome missing = ReadContainerFile(Path("gone.gme"), container, *out);
  EXPECT_FALSE(missing.Ok);
  EXPECT_FALSE(missing.Cut);
  EXPECT_FALSE(missing.Error.IsEmpty());
}

}  // namespace
}  // namespace zantle
