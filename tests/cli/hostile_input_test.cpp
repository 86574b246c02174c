// What the commands do with files that are not what they seem: pipes and devices,
// standard input and output, a full disk, names Qt cannot keep, cards with odd
// bytes in their names. Each refusal is one line on stderr and leaves every file
// as it was.
#include <errno.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFileInfo>

#include "tests/cli/cli_harness.h"
#include "tests/support/full_disk.h"

namespace zantle::testing {
namespace {

constexpr int kBlock = 5;

// A run refused with one line on stderr holding `message`.
::testing::AssertionResult RefusedWith(const CliRun& run, const QString& message) {
  if (run.Exit != 1 || !run.Err.contains(message) || run.Err.count('\n') != 1) {
    return ::testing::AssertionFailure()
           << "exit " << run.Exit << ", stderr: " << run.Err.toStdString()
           << "wanted: " << message.toStdString();
  }
  return ::testing::AssertionSuccess();
}

// The arrows of the card file at `path`.
std::array<Picture, kSlots> ArrowsOf(const QString& path) {
  std::array<Picture, kSlots> arrows;
  DecodeArrows(CardOf(ReadAll(path)), kBlock, arrows);
  return arrows;
}

struct stat StatOf(const QString& path) {
  struct stat st {};
  ::lstat(QFile::encodeName(path).constData(), &st);
  return st;
}

class HostileInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cardPath_ = ws_.WriteCard("card.ps", MakeMcCard(kBlock, 3));
    sheetPath_ = ws_.Path("sheet.png");
    ASSERT_TRUE(Exited(RunCli({"export", cardPath_, sheetPath_}), 0));
  }
  QString MakeFifo(const QString& name) const {
    EXPECT_EQ(0, ::mkfifo(QFile::encodeName(ws_.Path(name)).constData(), 0600));
    return ws_.Path(name);
  }
  QString LinkTo(const QString& target, const QString& name) const {
    EXPECT_TRUE(QFile::link(target, ws_.Path(name)));
    return ws_.Path(name);
  }

  Workspace ws_;
  QString cardPath_;
  QString sheetPath_;
};

// A FIFO would hang the read and a device would never end: both are refused
// without reading, at once.
TEST_F(HostileInputTest, PicturesThatAreNotRegularFilesAreRefusedAtOnce) {
  for (const QString& picture :
       {MakeFifo("fifo.png"), LinkTo("/dev/zero", "zero.png"), QStringLiteral("/dev/urandom")}) {
    SCOPED_TRACE(picture.toStdString());
    QElapsedTimer timer;
    timer.start();
    const CliRun run = RunCli({"import", cardPath_, picture});
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_TRUE(RefusedWith(run, "not a regular file"));
    EXPECT_EQ(ToBytes(MakeMcCard(kBlock, 3)), ReadAll(cardPath_));
  }
}

TEST_F(HostileInputTest, DashReadsThePictureFromStandardInputWithTheSameBound) {
  const QString target = ws_.WriteCard("target.ps", MakeMcCard(kBlock, 4));
  const CliRun run = RunCliBytes({"import", QFile::encodeName(target), "-"}, sheetPath_,
                                 QStringLiteral("/dev/null"));
  ASSERT_TRUE(Exited(run, 0));
  EXPECT_TRUE(ArrowsOf(cardPath_) == ArrowsOf(target));

  // One byte past the bound: refused, the card untouched.
  const QString big = ws_.Path("big.png");
  QByteArray bytes = ReadAll(sheetPath_);
  bytes.resize(16 * 1024 * 1024 + 1, '\0');
  ASSERT_TRUE(WriteAll(big, bytes));
  const QString other = ws_.WriteCard("other.ps", MakeMcCard(kBlock, 4));
  for (const QString& source : {QStringLiteral("-"), big}) {
    SCOPED_TRACE(source.toStdString());
    const CliRun tooLarge =
        RunCliBytes({"import", QFile::encodeName(other), QFile::encodeName(source)}, big,
                    QStringLiteral("/dev/null"));
    EXPECT_TRUE(RefusedWith(tooLarge, "picture file too large"));
    EXPECT_EQ(ToBytes(MakeMcCard(kBlock, 4)), ReadAll(other));
  }
}

TEST_F(HostileInputTest, DashWritesThePictureToStandardOutput) {
  const QString gif = ws_.Path("preview.gif");
  ASSERT_TRUE(Exited(RunCli({"preview", cardPath_, gif}), 0));
  const struct {
    const char* command;
    QString file;
  } cases[] = {{"export", sheetPath_}, {"preview", gif}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const QString out = ws_.Path("stdout");
    const CliRun run =
        RunCliBytes({c.command, QFile::encodeName(cardPath_), "-"}, "/dev/null", out);
    ASSERT_TRUE(Exited(run, 0));
    EXPECT_EQ(ReadAll(c.file), ReadAll(out));
  }
}

// A device or a FIFO at the output path stays what it is; a link to a regular
// file is written through and stays a link.
TEST_F(HostileInputTest, OutputsThatAreNotRegularFilesAreRefused) {
  const QString fifo = MakeFifo("out.fifo");
  const QString null = LinkTo("/dev/null", "null.png");
  ASSERT_TRUE(WriteAll(ws_.Path("real.png"), "old"));
  const QString link = LinkTo(ws_.Path("real.png"), "link.png");
  for (const char* command : {"export", "preview"}) {
    SCOPED_TRACE(command);
    for (const QString& out : {fifo, null}) {
      EXPECT_TRUE(RefusedWith(RunCli({command, cardPath_, out}), "not a regular file"));
    }
    EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));
    EXPECT_TRUE(S_ISLNK(StatOf(null).st_mode));
    ASSERT_TRUE(Exited(RunCli({command, cardPath_, link}), 0));
    EXPECT_TRUE(S_ISLNK(StatOf(link).st_mode));
    EXPECT_NE("old", ReadAll(ws_.Path("real.png")));
  }
}

// Every command that writes, on a disk with no byte left: exit 1 with the reason,
// the old file whole, no temporary file left behind.
class FullDiskTest : public HostileInputTest,
                     public ::testing::WithParamInterface<FullDisk::Kind> {};

TEST_P(FullDiskTest, FailsEveryWriteAndKeepsTheOldFile) {
  FullDisk disk(GetParam(), 512 * 1024);
  if (!disk.Ready()) GTEST_SKIP() << disk.Why().toStdString();
  const QByteArray card = ToBytes(MakeMcCard(kBlock, 9));
  const QByteArray oldPicture(4096, 'p');
  ASSERT_TRUE(WriteAll(disk.Path("card.ps"), card));
  ASSERT_TRUE(WriteAll(disk.Path("old.png"), oldPicture));
  ASSERT_TRUE(WriteAll(disk.Path("old.gif"), oldPicture));
  const QStringList entries = disk.Entries();
  // A full file system is named as such; a file size limit shows the system's reason.
  const QString reason = disk.Error() == ENOSPC ? QStringLiteral("no space left on the device")
                                                : QStringLiteral("(File too large)");

  const struct {
    QStringList args;
    QString file;
    QByteArray old;
  } cases[] = {
      {{"export", cardPath_, disk.Path("old.png")}, disk.Path("old.png"), oldPicture},
      {{"preview", cardPath_, disk.Path("old.gif")}, disk.Path("old.gif"), oldPicture},
      {{"import", disk.Path("card.ps"), sheetPath_}, disk.Path("card.ps"), card},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    ASSERT_TRUE(disk.Fill());
    const CliRun run = RunCli(c.args);
    disk.Free();
    EXPECT_TRUE(RefusedWith(run, reason));
    EXPECT_TRUE(run.Err.contains(c.file)) << run.Err.toStdString();
    EXPECT_EQ(c.old, ReadAll(c.file));
    EXPECT_EQ(entries, disk.Entries());
  }
  // Standard output onto the full disk fails the same way. A file size limit
  // would stop the report on stderr (a file too) as well: there the device that
  // is always full stands in for the file.
  const bool limit = disk.Error() == EFBIG;
  ASSERT_TRUE(limit || disk.Fill());
  const CliRun piped = RunCliBytes({"export", QFile::encodeName(cardPath_), "-"}, "/dev/null",
                                   limit ? QStringLiteral("/dev/full") : disk.Path("stdout.png"));
  disk.Free();
  EXPECT_TRUE(RefusedWith(piped, "cannot write to standard output"));
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDiskTest, ::testing::ValuesIn(kFullDiskKinds));

TEST_F(HostileInputTest, ImportAsRootKeepsTheCardsOwnerGroupAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  const QString target = ws_.WriteCard("users.ps", MakeMcCard(kBlock, 8));
  const QByteArray name = QFile::encodeName(target);
  ASSERT_EQ(0, ::chown(name.constData(), 65534, 65534));
  ASSERT_EQ(0, ::chmod(name.constData(), 0640));
  ASSERT_TRUE(Exited(RunCli({"import", target, sheetPath_}), 0));
  EXPECT_TRUE(ArrowsOf(cardPath_) == ArrowsOf(target));
  const struct stat st = StatOf(target);
  EXPECT_EQ(65534u, st.st_uid);
  EXPECT_EQ(65534u, st.st_gid);
  EXPECT_EQ(0640u, st.st_mode & 07777);
}

// Names that are not UTF-8 would reach Qt as other names (with U+FFFD in them):
// they are refused, and no file of another name is opened or made.
TEST_F(HostileInputTest, NamesQtCannotKeepAreRefused) {
  const QByteArray folder = QFile::encodeName(ws_.Path(""));
  const QByteArray oddCard = folder + "card\xff.ps";
  QFile::copy(cardPath_, ws_.Path("card\xef\xbf\xbd.ps"));  // the name Qt would make of it
  ASSERT_TRUE(QFile::copy(cardPath_, QFile::decodeName(folder + "plain.ps")));
  ASSERT_EQ(0, ::rename((folder + "plain.ps").constData(), oddCard.constData()));
  const QStringList before = QDir(ws_.Path("")).entryList(QDir::Files);

  const struct {
    QList<QByteArray> args;
  } cases[] = {
      {{"info", oddCard}},
      {{"export", QFile::encodeName(cardPath_), folder + "out\xfe.png"}},
      {{"import", oddCard, QFile::encodeName(sheetPath_)}},
      {{"preview", QFile::encodeName(cardPath_), folder + "\xc0\xaf.gif"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliRun run = RunCliBytes(c.args, "/dev/null", "/dev/null");
    EXPECT_TRUE(RefusedWith(run, "this file name cannot be used as it is"));
    EXPECT_TRUE(run.Err.contains("\\x")) << run.Err.toStdString();
    EXPECT_EQ(before, QDir(ws_.Path("")).entryList(QDir::Files));
  }
  // QTemporaryDir cannot remove a name it cannot decode.
  ::unlink(oddCard.constData());
}

void PutFrame(CardBytes& card, int f, std::uint32_t state, const QByteArray& name) {
  std::uint8_t* frame = card.data() + 128 * f;
  for (int i = 0; i < 4; ++i) frame[i] = std::uint8_t(state >> (8 * i));
  std::copy(name.begin(), name.end(), frame + 10);
}

// Titles are shown with their control bytes escaped, and the card's name with its
// line breaks escaped: one header line, one line per block.
TEST_F(HostileInputTest, InfoKeepsOneLinePerBlockWhateverTheNamesHold) {
  CardBytes card{};
  card[0] = 'M';
  card[1] = 'C';
  for (int f = 1; f <= 15; ++f) PutFrame(card, f, 0xA0, {});
  PutFrame(card, 2, 0x51, "BISLPM-86252paint");
  const QByteArray title("A\tB\nC\x1b[31mD\x07");
  std::uint8_t* frame = card.data() + 8192 * 2;
  frame[0] = 'S';
  frame[1] = 'C';
  std::copy(title.begin(), title.end(), frame + 4);
  const QString path = ws_.WriteCard("two\nlines.ps", card);

  const CliRun run = RunCli({"info", path});
  ASSERT_TRUE(Exited(run, 0));
  const QStringList lines = run.Out.split('\n');
  ASSERT_EQ(20, lines.size()) << run.Out.toStdString();
  EXPECT_TRUE(lines[0].endsWith("two\\nlines.ps")) << lines[0].toStdString();
  EXPECT_EQ(
      QString("2\t使用中(先頭) / in use (first)\tBISLPM-86252paint\tA\\tB\\nC\\x1b[31mD\\x07"),
      lines[4])
      << lines[4].toStdString();
}

TEST_F(HostileInputTest, InfoRefusesAFileShorterThanACard) {
  for (const int size : {0, 1, 131071}) {
    SCOPED_TRACE(size);
    const QString path = ws_.Path("short.ps");
    ASSERT_TRUE(WriteAll(path, ToBytes(MakeMcCard(1)).left(size)));
    const CliRun run = RunCli({"info", path});
    EXPECT_TRUE(RefusedWith(
        run,
        QStringLiteral("shorter than a card image: %1 (%2 / 131072 bytes)").arg(path).arg(size)));
    EXPECT_TRUE(run.Out.isEmpty());
  }
}

}  // namespace
}  // namespace zantle::testing
