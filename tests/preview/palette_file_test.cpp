/*
 * Unit tests for the palette reader: how SplitPaletteLines cuts bytes into lines, and how
 * LoadPalettes reads palette1.dat and palette2.dat from the state's AppDir into the rainbow and
 * preview tables. Each LoadPalettes test writes files into its own data folder and then checks
 * either the filled tables or an error that names the file and the line. On failure the tables
 * must keep their old contents.
 */
#include "preview/palette_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFile>

#include "tests/support/fixtures.h"
#include "wording/wording.h"

namespace zantle {
namespace {

// Each case pairs an input with its expected lines. For example, "1\r\r\n2" gives "1", an empty
// line closed by the CR LF, and "2", while "1\n2\r\n" keeps the LF inside a single line.
TEST(PaletteLinesTest, CrLfAndLoneCrEndLinesLoneLfDoesNot) {
  const struct {
    QByteArray text;
    std::vector<QByteArray> lines;
  } cases[] = {
      {"", {}},
      {"1\r\n2\r\n", {"1", "2"}},
      {"1\r2\r\n3", {"1", "2", "3"}},
      {"1\n2\r\n", {"1\n2"}},
      {"\r\n\r\n", {"", ""}},
      {"1\r\r\n2", {"1", "", "2"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.lines, SplitPaletteLines(c.text)) << c.text.toStdString();
}

// SetUp points AppDir at the fixture's folder, so LoadPalettes reads whatever a test writes there
// through data_.
class LoadPalettesTest : public ::testing::Test {
 protected:
  void SetUp() override { state_->AppDir = data_.Path(); }
  testing::DataDir data_;
  std::unique_ptr<AppState> state_ = testing::MakeState();
};

TEST_F(LoadPalettesTest, ExtraLinesAreIgnored) {
  QByteArray rainbow;
  // Line k holds k << 16. ToPlatformColour swaps bits 0-7 with bits 16-23, so the table holds k
  // itself: k = 3 is written as 196608 and stored as 3. The four trailing 0xFFFFFF lines must go
  // unread.
  for (int k = 0; k < 60; ++k) rainbow += QByteArray::number(k < 56 ? k << 16 : 0xFFFFFF) + "\r\n";
  ASSERT_TRUE(data_.Write("palette1.dat", rainbow));
  // &H0000FF is 255 in the low byte, which becomes 0xFF0000 after the byte swap.
  ASSERT_TRUE(data_.Write("palette2.dat", QByteArray("&H0000FF\r\n").repeated(23)));
  Words error;
  ASSERT_TRUE(LoadPalettes(*state_, &error)) << Word(error).toStdString();
  for (int k = 0; k < kRainbowEntries; ++k) EXPECT_EQ(k, state_->RainbowTable[k]);
  for (PlatformColour c : state_->PreviewTable) EXPECT_EQ(0xFF0000, c);
}

TEST_F(LoadPalettesTest, FailureNamesFileAndLineAndKeepsTheTables) {
  const struct {
    const char* file;
    QByteArray text;  // empty: the file is missing
    const char* mentions;
  } cases[] = {
      {"palette1.dat", {}, "palette1.dat"},
      {"palette2.dat", "1\r\n2\r\n", "3 行目"},
      {"palette1.dat", QByteArray("0\r\n").repeated(9) + "9e99\r\n", "10 行目"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mentions);
    testing::DataDir data;
    auto state = testing::MakeState();
    state->AppDir = data.Path();
    // The 7s mark the old contents, so any partial write before the failure would show at entry 0
    // or 22.
    state->PreviewTable.fill(7);
    state->RainbowTable.fill(7);
    if (c.text.isEmpty()) {
      ASSERT_TRUE(QFile::remove(data.File(c.file)));
    } else {
      ASSERT_TRUE(data.Write(c.file, c.text));
    }
    Words error;
    EXPECT_FALSE(LoadPalettes(*state, &error));
    EXPECT_TRUE(Word(error).contains(c.file)) << Word(error).toStdString();
    EXPECT_TRUE(Word(error).contains(QString::fromUtf8(c.mentions))) << Word(error).toStdString();
    EXPECT_EQ(7, state->RainbowTable[0]);
    EXPECT_EQ(7, state->PreviewTable[22]);
  }
}

// A line may hold the bound's worth of bytes; one more is an error that names the
// file and the line, and the tables stay as they were.
TEST_F(LoadPalettesTest, EachLineIsBounded) {
  // kMaxPaletteLine - 3 blanks plus "255" is exactly the bound. The second write adds one leading
  // space, which puts that line one byte over.
  const QByteArray fits = QByteArray(kMaxPaletteLine - 3, ' ') + "255";
  ASSERT_TRUE(data_.Write("palette2.dat", QByteArray("1\r\n").repeated(4) + fits + "\r\n" +
                                              QByteArray("2\r\n").repeated(18)));
  Words error;
  ASSERT_TRUE(LoadPalettes(*state_, &error)) << Word(error).toStdString();
  EXPECT_EQ(0xFF0000, state_->PreviewTable[4]);

  state_->PreviewTable.fill(7);
  ASSERT_TRUE(data_.Write("palette2.dat", QByteArray("1\r\n").repeated(4) + " " + fits + "\r\n" +
                                              QByteArray("2\r\n").repeated(18)));
  EXPECT_FALSE(LoadPalettes(*state_, &error));
  EXPECT_TRUE(Word(error).contains("palette2.dat")) << Word(error).toStdString();
  EXPECT_TRUE(Word(error).contains(QString::fromUtf8("5 行目が長すぎます")))
      << Word(error).toStdString();
  EXPECT_EQ(7, state_->PreviewTable[0]);
}

// Nothing after the last line a table needs is read: a 3 GB tail (sparse, so it
// costs no disk) after the 56 lines changes neither the result nor the time.
TEST_F(LoadPalettesTest, LinesAfterTheNeededOnesAreNeverRead) {
  QFile rainbow(data_.File("palette1.dat"));
  ASSERT_TRUE(rainbow.open(QIODevice::WriteOnly | QIODevice::Truncate));
  rainbow.write(QByteArray("&H0000FF\r\n").repeated(kRainbowEntries) + "no line end");
  // resize extends the file without writing, so the tail reads as zero bytes with no line end in
  // it.
  if (!rainbow.resize(3LL << 30)) GTEST_SKIP() << "the file system takes no 3 GB sparse file";
  rainbow.close();
  QElapsedTimer timer;
  timer.start();
  Words error;
  ASSERT_TRUE(LoadPalettes(*state_, &error)) << Word(error).toStdString();
  // Reading even part of the 3 GB tail would take far longer than this bound.
  EXPECT_LT(timer.elapsed(), 1000);
  EXPECT_EQ(0xFF0000, state_->RainbowTable[55]);
}

// A FIFO in place of a palette file would block the start for good.
TEST_F(LoadPalettesTest, APipeIsNoPaletteFile) {
  ASSERT_TRUE(QFile::remove(data_.File("palette1.dat")));
  ASSERT_EQ(0, ::mkfifo(QFile::encodeName(data_.File("palette1.dat")).constData(), 0600));
  Words error;
  // Refusing at all, rather than hanging, is the property; the error must still name the file.
  EXPECT_FALSE(LoadPalettes(*state_, &error));
  EXPECT_TRUE(Word(error).contains("palette1.dat")) << Word(error).toStdString();
}

}  // namespace
}  // namespace zantle
