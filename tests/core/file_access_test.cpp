#include "core/file_access.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "core/card_file.h"
#include "tests/support/fixtures.h"
#include "tests/support/full_disk.h"
#include "wording/wording.h"

namespace zantle {
namespace {

using testing::FullDisk;
using testing::ReadAll;
using testing::WriteAll;

struct stat StatOf(const QString& path) {
  struct stat st {};
  ::lstat(QFile::encodeName(path).constData(), &st);
  return st;
}

class FileAccessTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  // A FIFO with no writer: an ordinary open for reading would wait for one forever.
  QString MakeFifo(const QString& name) const {
    EXPECT_EQ(0, ::mkfifo(QFile::encodeName(Path(name)).constData(), 0600));
    return Path(name);
  }
  QString LinkTo(const QString& target, const QString& name) const {
    EXPECT_TRUE(QFile::link(target, Path(name)));
    return Path(name);
  }
  QTemporaryDir dir_;
};

// Pipes and devices are refused at once, without a read: /dev/zero never ends and
// a FIFO would block.
TEST_F(FileAccessTest, ReadingRefusesWhatIsNotARegularFile) {
  QDir(dir_.path()).mkdir("folder");
  const struct {
    QString path;
    FileFault fault;
  } cases[] = {
      {MakeFifo("fifo.png"), FileFault::NotRegular},
      {LinkTo("/dev/zero", "zero.png"), FileFault::NotRegular},
      {QStringLiteral("/dev/urandom"), FileFault::NotRegular},
      {Path("folder"), FileFault::Folder},
      {Path("missing.png"), FileFault::Missing},
      {LinkTo(Path("gone"), "dangling.png"), FileFault::Missing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    QElapsedTimer timer;
    timer.start();
    QFile file;
    EXPECT_EQ(c.fault, OpenRegularFile(c.path, file).Fault);
    EXPECT_FALSE(file.isOpen());
    EXPECT_LT(timer.elapsed(), 1000);
  }
}

TEST_F(FileAccessTest, ReadAtMostReadsOneBytePastTheLimitToTellALongerFile) {
  ASSERT_TRUE(WriteAll(Path("ten"), "0123456789"));
  const struct {
    qint64 limit;
    QByteArray bytes;
    bool longer;
  } cases[] = {
      {0, "", true}, {9, "012345678", true}, {10, "0123456789", false}, {11, "0123456789", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    QFile file;
    ASSERT_FALSE(OpenRegularFile(Path("ten"), file).Failed());
    QByteArray out = "untouched";
    bool longer = !c.longer;
    ASSERT_FALSE(ReadAtMost(file, c.limit, out, longer).Failed());
    EXPECT_EQ(c.bytes, out);
    EXPECT_EQ(c.longer, longer);
  }
}

// What stands at the output path and is not a regular file stays as it was.
TEST_F(FileAccessTest, ReplacingRefusesDevicesPipesAndFolders) {
  QDir(dir_.path()).mkdir("folder");
  const struct {
    QString path;
    FileFault fault;
  } cases[] = {
      {MakeFifo("fifo.png"), FileFault::NotRegular},
      {LinkTo("/dev/null", "null.png"), FileFault::NotRegular},
      {Path("folder"), FileFault::Folder},
      {Path("no-folder/out.png"), FileFault::NoFolder},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const struct stat before = StatOf(c.path);
    EXPECT_EQ(c.fault, ReplaceFile(c.path, "new bytes").Fault);
    const struct stat after = StatOf(c.path);
    EXPECT_EQ(before.st_mode, after.st_mode);
    EXPECT_EQ(before.st_ino, after.st_ino);
  }
  EXPECT_TRUE(S_ISCHR(StatOf("/dev/null").st_mode));
  EXPECT_EQ((QStringList{"fifo.png", "folder", "null.png"}),
            QDir(dir_.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot));
}

class FullDiskTest : public ::testing::TestWithParam<FullDisk::Kind> {};

TEST_P(FullDiskTest, ReplacingKeepsTheOldFileAndLeavesNothingBehind) {
  FullDisk disk(GetParam(), 256 * 1024);
  if (!disk.Ready()) GTEST_SKIP() << disk.Why().toStdString();
  const QByteArray old(100 * 1024, 'o');
  ASSERT_TRUE(WriteAll(disk.Path("card.ps"), old));
  ASSERT_TRUE(disk.Fill());

  const FileError error = ReplaceFile(disk.Path("card.ps"), QByteArray(131072, 'n'));
  // A new file: there is no old one to keep, and the message does not claim one.
  const FileError fresh = ReplaceFile(disk.Path("new.ps"), QByteArray(131072, 'n'));
  disk.Free();
  // A full file system is told apart; a file size limit is a failed write.
  const FileFault expected = disk.Error() == ENOSPC ? FileFault::NoSpace : FileFault::WriteFailed;
  EXPECT_EQ(expected, error.Fault);
  EXPECT_EQ(disk.Error(), error.SystemError);
  EXPECT_EQ(old, ReadAll(disk.Path("card.ps")));
  EXPECT_EQ(expected, fresh.Fault);
  EXPECT_TRUE(fresh.NewFile);
  EXPECT_FALSE(Word(WriteReason(fresh)).contains("元のファイル"))
      << Word(WriteReason(fresh)).toStdString();
  if (expected == FileFault::NoSpace) {
    EXPECT_TRUE(Word(WriteReason(error)).contains("元のファイルはそのまま残っています"));
    EXPECT_TRUE(Word(WriteReason(fresh)).contains("ファイルは作られていません"));
  }
  EXPECT_EQ(QStringList{"card.ps"}, disk.Entries());
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDiskTest, ::testing::ValuesIn(testing::kFullDiskKinds));

// A replaced file keeps its mode, not the one the umask would give a new file.
// Root replaces a user's file without taking it over: owner and group stay too.
TEST_F(FileAccessTest, ReplacingKeepsOwnerGroupAndMode) {
  const bool root = geteuid() == 0;
  const struct stat mine = StatOf(dir_.path());
  for (const mode_t mode : {0640, 0666, 0604}) {
    SCOPED_TRACE(mode);
    const QString path = Path("users.ps");
    ASSERT_TRUE(WriteAll(path, "old"));
    const QByteArray name = QFile::encodeName(path);
    if (root) {
      ASSERT_EQ(0, ::chown(name.constData(), 65534, 65534));
    }
    ASSERT_EQ(0, ::chmod(name.constData(), mode));

    const mode_t mask = ::umask(077);
    const bool failed = ReplaceFile(path, "new").Failed();
    ::umask(mask);
    ASSERT_FALSE(failed);
    const struct stat st = StatOf(path);
    EXPECT_EQ(root ? 65534u : mine.st_uid, st.st_uid);
    EXPECT_EQ(root ? 65534u : mine.st_gid, st.st_gid);
    EXPECT_EQ(mode, st.st_mode & 07777);
    EXPECT_EQ("new", ReadAll(path));
    ASSERT_TRUE(QFile::remove(path));
  }
}

TEST_F(FileAccessTest, ANewFileTakesTheModeTheUmaskGives) {
  const mode_t mask = ::umask(027);
  const bool failed = ReplaceFile(Path("new.png"), "png").Failed();
  ::umask(mask);
  ASSERT_FALSE(failed);
  EXPECT_EQ(0640u, StatOf(Path("new.png")).st_mode & 07777);
}

// The same file through a link or another spelling; a name not yet made is
// compared as a path.
TEST_F(FileAccessTest, SameFileFollowsLinksAndComparesMissingNamesAsPaths) {
  QFile card(Path("card.mcd"));
  ASSERT_TRUE(card.open(QIODevice::WriteOnly));
  card.close();
  const QString link = LinkTo(Path("card.mcd"), "link.mcd");
  const QString dotted = dir_.path() + "/./card.mcd";
  EXPECT_TRUE(SameFile(Path("card.mcd"), link));
  EXPECT_TRUE(SameFile(dotted, Path("card.mcd")));
  EXPECT_TRUE(SameFile(Path("new.mcd"), dir_.path() + "/./new.mcd"));
  EXPECT_FALSE(SameFile(Path("card.mcd"), Path("new.mcd")));
  EXPECT_FALSE(SameFile(Path("card.mcd"), QString()));
  EXPECT_FALSE(SameFile(QString(), QString()));
}

TEST(FileNameTest, OnlyNamesThatSurviveDecodingAreKept) {
  EXPECT_TRUE(NameSurvivesDecoding("card.ps"));
  EXPECT_TRUE(NameSurvivesDecoding("カード \xef\xbf\xbd.ps"));  // a real U+FFFD is kept
  EXPECT_FALSE(NameSurvivesDecoding("card\xff.ps"));
  EXPECT_FALSE(NameSurvivesDecoding("\xe3\x82.ps"));  // cut short
  EXPECT_EQ(QStringLiteral("カード\\xff\\xe3\\x82.ps"), ShowName("カード\xff\xe3\x82.ps"));
}

}  // namespace
}  // namespace zantle
