/*
 * Tests ReadCardFile and WriteCardFile against real files in a temporary directory. A read takes
 * at most one card, or a given limit, from the file's start and zeroes the rest of the buffer. Any
 * failed read must leave the buffer exactly as it was. A write replaces the target with exactly
 * one card, keeps its rights, follows symbolic links and leaves no other file in the folder. A
 * failed write must leave whatever stood at the path unchanged, and cases that rely on file rights
 * are skipped when the effective user id is 0.
 */
#include "core/card_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "tests/support/fixtures.h"
#include "wording/wording.h"

namespace zantle {
namespace {

using testing::MakeCard;
using testing::ReadAll;
using testing::ToBytes;
using testing::WriteAll;

// File rights do not stop the superuser, so tests of them cannot run as root.
bool RunningAsRoot() {
  return geteuid() == 0;
}

// The rights bits of the owner, group and others (the "user" bits repeat the owner's).
constexpr QFileDevice::Permissions kOwnerGroupOther = QFileDevice::Permissions(0x7077);

class CardFileTest : public ::testing::Test {
 protected:
  // Each test gets its own temporary directory, removed when the fixture is destroyed.
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
};

struct ShortFileCase {
  const char* name;
  int size;
};

class ReadLengthTest : public CardFileTest, public ::testing::WithParamInterface<ShortFileCase> {};

// A file shorter than a card fills the buffer from its start; the rest is zero,
// whatever the buffer held before.
TEST_P(ReadLengthTest, FileBytesThenZeros) {
  const auto card = std::make_unique<CardBytes>(MakeCard(1, 2));
  const QByteArray bytes = ToBytes(*card).left(GetParam().size);
  ASSERT_TRUE(WriteAll(Path("c.ps"), bytes));

  auto out = std::make_unique<CardBytes>();
  // The 0xEE fill shows whether every byte past the file's end is overwritten with zero.
  out->fill(0xEE);
  const ReadOutcome r = ReadCardFile(Path("c.ps"), *out);
  ASSERT_TRUE(r.Ok) << Word(r.Error).toStdString();
  // BytesRead counts only the bytes taken from the file, so it is 0 for the empty case.
  EXPECT_EQ(GetParam().size, r.BytesRead);
  for (int i = 0; i < kCardSize; ++i) {
    const std::uint8_t expected = i < GetParam().size ? (*card)[i] : 0;
    ASSERT_EQ(expected, (*out)[i]) << "offset " << i;
  }
}

// OneShort leaves only the final buffer byte to be zeroed; Whole leaves none.
INSTANTIATE_TEST_SUITE_P(Sizes, ReadLengthTest,
                         ::testing::Values(ShortFileCase{"Empty", 0}, ShortFileCase{"OneByte", 1},
                                           ShortFileCase{"TwoBlocks", 16384},
                                           ShortFileCase{"OneShort", kCardSize - 1},
                                           ShortFileCase{"Whole", kCardSize}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardFileTest, LongSparseFileGivesOnlyItsFirstCard) {
  const auto card = std::make_unique<CardBytes>(MakeCard(4, 9));
  QFile f(Path("huge.mcd"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(kCardSize, f.write(ToBytes(*card)));
  // The "tail" and everything after it, out to 3 GB, must be ignored, so BytesRead stays at
  // kCardSize and the buffer equals the card.
  f.write("tail");
  ASSERT_TRUE(f.resize(3LL << 30)) << "no room for a 3 GB sparse file";
  f.close();

  auto out = std::make_unique<CardBytes>();
  const ReadOutcome r = ReadCardFile(Path("huge.mcd"), *out);
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(kCardSize, r.BytesRead);
  EXPECT_TRUE(*out == *card);
}

TEST_F(CardFileTest, LimitCutsTheRead) {
  const auto card = std::make_unique<CardBytes>(MakeCard(1, 3));
  ASSERT_TRUE(WriteAll(Path("c.ps"), ToBytes(*card)));
  auto out = std::make_unique<CardBytes>();
  // The third argument caps the read at 100 bytes: byte 99 comes from the file and byte 100 must
  // be zero.
  const ReadOutcome r = ReadCardFile(Path("c.ps"), *out, 100);
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(100, r.BytesRead);
  EXPECT_EQ((*card)[99], (*out)[99]);
  EXPECT_EQ(0, (*out)[100]);
}

struct ReadFailure {
  const char* name;
  void (*make)(const QString& path);  // makes what stands at `path`
  bool needsRights;                   // relies on file rights (cannot run as root)
};

// The path is unreadable in four ways: nothing there, a directory, a link whose target is missing,
// and a file with every right removed.
const ReadFailure kReadFailures[] = {
    {"Missing", [](const QString&) {}, false},
    {"Directory", [](const QString& p) { QDir().mkpath(p); }, false},
    {"DanglingLink", [](const QString& p) { QFile::link(p + ".gone", p); }, false},
    {"NoRights",
     [](const QString& p) {
       WriteAll(p, QByteArray(kCardSize, 'x'));
       // An empty Permissions value clears every bit, so even the owner cannot open the file.
       QFile::setPermissions(p, QFileDevice::Permissions());
     },
     true},
};

class ReadFailureTest : public CardFileTest, public ::testing::WithParamInterface<ReadFailure> {};

TEST_P(ReadFailureTest, ReportsAndLeavesTheBufferAlone) {
  if (GetParam().needsRights && RunningAsRoot()) GTEST_SKIP() << "file rights do not stop root";
  const QString path = Path("card.ps");
  GetParam().make(path);
  auto out = std::make_unique<CardBytes>();
  // The 0x5A fill lets the final check see that no byte was written on failure.
  out->fill(0x5A);
  const ReadOutcome r = ReadCardFile(path, *out);
  EXPECT_FALSE(r.Ok);
  EXPECT_FALSE(r.Error.IsEmpty());
  EXPECT_TRUE(std::all_of(out->begin(), out->end(), [](auto b) { return b == 0x5A; }));
}

INSTANTIATE_TEST_SUITE_P(Files, ReadFailureTest, ::testing::ValuesIn(kReadFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardFileTest, WriteReplacesALongerFileWithExactlyOneCard) {
  ASSERT_TRUE(WriteAll(Path("old.ps"), QByteArray(200000, 'o')));
  // The file gets read and write for the owner and read for the group. After the write these
  // rights must survive under kOwnerGroupOther, which masks out Qt's separate "user" bits
  // (0x0700).
  ASSERT_TRUE(QFile::setPermissions(
      Path("old.ps"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
  const auto card = std::make_unique<CardBytes>(MakeCard(3, 4));
  const WriteOutcome w = WriteCardFile(Path("old.ps"), *card);
  ASSERT_TRUE(w.Ok) << Word(w.Error).toStdString();
  EXPECT_EQ(ToBytes(*card), ReadAll(Path("old.ps")));
  EXPECT_EQ(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup,
            QFileInfo(Path("old.ps")).permissions() & kOwnerGroupOther);
  // The listing includes hidden files, so the write must leave no extra or hidden file behind in
  // the folder.
  EXPECT_EQ(QStringList{"old.ps"}, QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden));
}

TEST_F(CardFileTest, WriteGoesThroughASymbolicLink) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("real"));
  ASSERT_TRUE(WriteAll(Path("real/target.ps"), QByteArray(10, 't')));
  // A relative link, as users make them.
  ASSERT_EQ(0, ::symlink("real/target.ps", Path("link.ps").toLocal8Bit().constData()));
  const auto card = std::make_unique<CardBytes>(MakeCard(1, 6));
  // The relative link must still be a link afterwards, and the card must land in real/target.ps.
  ASSERT_TRUE(WriteCardFile(Path("link.ps"), *card).Ok);
  EXPECT_TRUE(QFileInfo(Path("link.ps")).isSymLink());
  EXPECT_EQ(ToBytes(*card), ReadAll(Path("real/target.ps")));
}

struct WriteFailure {
  const char* name;
  QString (*make)(const QString& dir);  // returns the path to write
  bool needsRights;
};

// Each maker prepares an unwritable path and returns it: under a folder that does not exist, at a
// directory, at a file with only the owner's read right, and in a folder left with only read and
// search rights.
const WriteFailure kWriteFailures[] = {
    {"DeletedFolder", [](const QString& d) { return d + "/gone/card.ps"; }, false},
    {"DirectoryInTheWay",
     [](const QString& d) {
       QDir(d).mkdir("card.ps");
       return d + "/card.ps";
     },
     false},
    {"ReadOnlyFile",
     [](const QString& d) {
       WriteAll(d + "/card.ps", "old");
       QFile::setPermissions(d + "/card.ps", QFileDevice::ReadOwner);
       return d + "/card.ps";
     },
     true},
    {"ReadOnlyFolder",
     [](const QString& d) {
       QDir(d).mkdir("ro");
       WriteAll(d + "/ro/card.ps", "old");
       // Only the folder loses its write right; the file inside keeps the rights it was created
       // with.
       QFile::setPermissions(d + "/ro", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
       return d + "/ro/card.ps";
     },
     true},
};

class WriteFailureTest : public CardFileTest, public ::testing::WithParamInterface<WriteFailure> {
 protected:
  // Gives the owner full rights on "ro" again so the temporary directory can delete it and its
  // file. For cases without "ro", the call fails and changes nothing.
  void TearDown() override {
    QFile::setPermissions(dir_.filePath("ro"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
};

// A failed write reports a reason and leaves whatever stood at the path as it was.
TEST_P(WriteFailureTest, ReportsAndKeepsTheOldFile) {
  if (GetParam().needsRights && RunningAsRoot()) GTEST_SKIP() << "file rights do not stop root";
  const QString path = GetParam().make(dir_.path());
  const QFileInfo before(path);
  // Snapshots whether the path exists, whether it is a directory, and a regular file's content, so
  // all three can be compared after the failed write.
  const QByteArray old = before.isFile() ? ReadAll(path) : QByteArray();

  const auto card = std::make_unique<CardBytes>(MakeCard(1, 8));
  const WriteOutcome w = WriteCardFile(path, *card);
  EXPECT_FALSE(w.Ok);
  EXPECT_FALSE(w.Error.IsEmpty());
  const QFileInfo after(path);
  EXPECT_EQ(before.exists(), after.exists());
  EXPECT_EQ(before.isDir(), after.isDir());
  if (before.isFile()) {
    EXPECT_EQ(old, ReadAll(path));
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, WriteFailureTest, ::testing::ValuesIn(kWriteFailures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zantle
