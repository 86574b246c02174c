// Opening and saving when the file system says no, met the way a user meets it:
// through LoadPaintFile and SavePaint with a titled document that holds an unsaved
// SET. Each failure shows one Japanese report, keeps the document (card image,
// arrows, canvas, path, Dirty, caption) and the old card file byte for byte, and
// the work can still be saved afterwards. Rights are tested as an ordinary user
// also when the tests run as root.
#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>

#include "core/card_image.h"
#include "editor/document_store.h"
#include "tests/support/fixtures.h"
#include "tests/support/full_disk.h"
#include "tests/support/recording_shell.h"

namespace zantle {
namespace {

using testing::DataDir;
using testing::FullDisk;
using testing::MakeCard;
using testing::MakeState;
using testing::PictureFromText;
using testing::ReadAll;
using testing::RecordingShell;
using testing::ToBytes;
using testing::WriteAll;

constexpr QFileDevice::Permissions kEveryone =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions kReadOnly =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions kReadOnlyFolder =
    kReadOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

// File rights as an ordinary user meets them. Root passes every rights check, so
// when the tests run as root the guarded work runs with the ids of the user
// "nobody"; the saved id stays root so that the destructor can switch back.
class OrdinaryUser {
 public:
  static constexpr uid_t kNobody = 65534;
  OrdinaryUser() {
    if (geteuid() != 0) return;
    if (setresgid(kNobody, kNobody, 0) != 0) {
      failed_ = true;
    } else if (setresuid(kNobody, kNobody, 0) != 0) {
      failed_ = true;
      setresgid(0, 0, 0);
    } else {
      switched_ = true;
    }
  }
  ~OrdinaryUser() {
    if (switched_ && (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0)) std::abort();
  }
  OrdinaryUser(const OrdinaryUser&) = delete;
  OrdinaryUser& operator=(const OrdinaryUser&) = delete;
  bool Failed() const { return failed_; }

 private:
  bool switched_ = false;
  bool failed_ = false;
};

bool IsJapanese(const QString& text) {
  for (const QChar c : text) {
    if ((c.unicode() >= 0x3040 && c.unicode() <= 0x30FF) ||
        (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)) {
      return true;
    }
  }
  return false;
}

// The peak resident memory of this process, in kB.
long PeakMemoryKb() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return -1;
}

const char* const kSetPicture =
    "........1111....\n"
    ".......122221...\n"
    "......12ef3321..\n"
    ".....1234567891.\n";

class FailurePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Other users reach into the folder; each test narrows the rights it needs.
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), kEveryone));
    state_->PaintSignature = kPaintSignature;
    state_->AppDir = data_.Path();
    ASSERT_TRUE(WriteAll(docPath_, ToBytes(*card_)));
    LoadPaintFile(*state_, shell_, docPath_);
    ASSERT_TRUE(shell_.Messages.empty());
    ASSERT_EQ(docPath_, state_->CurrentPath);
    // An unsaved SET into slot 3.
    state_->Canvas = PictureFromText(kSetPicture);
    state_->Arrows[3] = state_->Canvas;
    state_->Dirty = true;
    *expected_ = *card_;
    EncodeArrows(state_->Arrows, kBlock, *expected_);
    ASSERT_TRUE(*expected_ != *card_);
    *before_ = *state_;
    captionBefore_ = shell_.Caption;
    shell_.Messages.clear();
  }
  void TearDown() override {
    // Give the folder back to its owner so that it can be removed.
    for (const QString& sub : QDir(dir_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QFile::setPermissions(dir_.filePath(sub), kEveryone);
    }
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  void ExpectOneJapaneseReport() const {
    ASSERT_EQ(1u, shell_.Messages.size());
    EXPECT_EQ(MessageIcon::Error, shell_.Messages[0].Icon);
    EXPECT_TRUE(IsJapanese(shell_.Messages[0].Text)) << shell_.Messages[0].Text.toStdString();
    EXPECT_EQ(shell_.BusyOn, shell_.BusyOff);
    EXPECT_FALSE(shell_.Busy);
  }

  void ExpectDocumentKept() const {
    EXPECT_TRUE(state_->CardImage == before_->CardImage);
    EXPECT_TRUE(state_->Arrows == before_->Arrows);
    EXPECT_TRUE(state_->Canvas == before_->Canvas);
    EXPECT_EQ(before_->CurrentPath, state_->CurrentPath);
    EXPECT_EQ(before_->Dirty, state_->Dirty);
    EXPECT_EQ(before_->UndoTop, state_->UndoTop);
    EXPECT_EQ(captionBefore_, shell_.Caption);
  }

  // Nothing was lost: Save As onto a fresh file writes the card with the SET.
  void ExpectWorkStillSaves() {
    state_->CurrentPath.clear();
    shell_.SaveFiles.push_back(Path("rescue.ps"));
    ASSERT_EQ(SaveResult::Saved, SavePaint(*state_, shell_));
    EXPECT_EQ(ToBytes(*expected_), ReadAll(Path("rescue.ps")));
    EXPECT_FALSE(state_->Dirty);
  }

  static constexpr int kBlock = 6;
  QTemporaryDir dir_;
  DataDir data_;
  RecordingShell shell_;
  std::unique_ptr<AppState> state_ = MakeState();
  std::unique_ptr<AppState> before_ = MakeState();
  std::unique_ptr<CardBytes> card_ = std::make_unique<CardBytes>(MakeCard(kBlock, 11));
  std::unique_ptr<CardBytes> expected_ = std::make_unique<CardBytes>();
  QString docPath_ = dir_.filePath("doc.ps");
  QString captionBefore_;
};

struct LoadFailure {
  const char* name;
  std::function<QString(const QString& dir)> make;  // returns the path to open
  bool asOrdinaryUser;
};

const LoadFailure kLoadFailures[] = {
    {"NoReadRights",
     [](const QString& d) {
       WriteAll(d + "/locked.ps", ToBytes(MakeCard(2, 5)));
       QFile::setPermissions(d + "/locked.ps", QFileDevice::Permissions());
       return d + "/locked.ps";
     },
     true},
    // Opens, but the first read fails.
    {"ReadError", [](const QString&) { return QStringLiteral("/proc/self/mem"); }, false},
};

void PrintTo(const LoadFailure& f, std::ostream* os) {
  *os << f.name;
}

class LoadFailureTest : public FailurePathTest,
                        public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(LoadFailureTest, ReportsKeepsTheDocumentAndGoesOn) {
  const QString path = GetParam().make(dir_.path());
  {
    std::unique_ptr<OrdinaryUser> user;
    if (GetParam().asOrdinaryUser) {
      user = std::make_unique<OrdinaryUser>();
      if (user->Failed()) GTEST_SKIP() << "cannot take the ids of an ordinary user";
    }
    LoadPaintFile(*state_, shell_, path);
  }
  ExpectOneJapaneseReport();
  ExpectDocumentKept();
  ExpectWorkStillSaves();
  EXPECT_EQ(ToBytes(*card_), ReadAll(docPath_));
}

INSTANTIATE_TEST_SUITE_P(Files, LoadFailureTest, ::testing::ValuesIn(kLoadFailures),
                         [](const auto& info) { return std::string(info.param.name); });

struct SaveFailure {
  const char* name;
  // Prepares the folder and points the save at the target (the titled path, or
  // the save dialog's answer after Save As emptied it); returns the target.
  std::function<QString(const QString& dir, AppState& state, RecordingShell& shell)> make;
  bool asOrdinaryUser;
};

const SaveFailure kSaveFailures[] = {
    {"FolderWithoutWriteRights",
     [](const QString& d, AppState& state, RecordingShell& shell) {
       QDir(d).mkdir("shut");
       QFile::setPermissions(d + "/shut", kReadOnlyFolder);
       state.CurrentPath.clear();
       shell.SaveFiles.push_back(d + "/shut/new.ps");
       return d + "/shut/new.ps";
     },
     true},
    // The folder is open to the user: only the file's own rights stand in the way.
    {"ReadOnlyFile",
     [](const QString& d, AppState&, RecordingShell&) {
       QFile::setPermissions(d + "/doc.ps", kReadOnly);
       return d + "/doc.ps";
     },
     true},
};

void PrintTo(const SaveFailure& f, std::ostream* os) {
  *os << f.name;
}

class SaveFailureTest : public FailurePathTest,
                        public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(SaveFailureTest, ReportsKeepsTheOldFileAndGoesOn) {
  const QString target = GetParam().make(dir_.path(), *state_, shell_);
  *before_ = *state_;
  const QByteArray oldFile = ReadAll(target);
  const QStringList folderBefore = QDir(QFileInfo(target).path()).entryList(QDir::AllEntries);
  SaveResult saved = SaveResult::Saved;
  {
    std::unique_ptr<OrdinaryUser> user;
    if (GetParam().asOrdinaryUser) {
      user = std::make_unique<OrdinaryUser>();
      if (user->Failed()) GTEST_SKIP() << "cannot take the ids of an ordinary user";
    }
    saved = SavePaint(*state_, shell_);
  }
  EXPECT_EQ(SaveResult::Failed, saved);
  ExpectOneJapaneseReport();
  ExpectDocumentKept();
  EXPECT_EQ(oldFile, ReadAll(target));
  EXPECT_EQ(QFileInfo::exists(target), !oldFile.isEmpty());
  EXPECT_EQ(folderBefore, QDir(QFileInfo(target).path()).entryList(QDir::AllEntries))
      << "no temporary file may be left behind";
  ExpectWorkStillSaves();
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveFailureTest, ::testing::ValuesIn(kSaveFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program holding the card open does not stop the save on this system:
// the new card replaces the file as a whole, and the other reader keeps the card
// it opened, never a mix of both.
TEST_F(FailurePathTest, SaveWhileTheFileIsOpenElsewhere) {
  QFile other(docPath_);
  ASSERT_TRUE(other.open(QIODevice::ReadOnly));
  ASSERT_EQ(100, other.read(100).size());

  ASSERT_EQ(SaveResult::Saved, SavePaint(*state_, shell_));
  EXPECT_TRUE(shell_.Messages.empty());
  EXPECT_EQ(ToBytes(*expected_), ReadAll(docPath_));
  EXPECT_EQ(ToBytes(*card_).mid(100), other.readAll());
  EXPECT_FALSE(state_->Dirty);
}

// Save onto a disk with no byte left: one report that the card could not be
// saved, the old card whole, no temporary file left, the document still unsaved
// and still savable elsewhere.
class FullDiskSaveTest : public FailurePathTest,
                         public ::testing::WithParamInterface<FullDisk::Kind> {};

TEST_P(FullDiskSaveTest, KeepsTheOldCard) {
  FullDisk disk(GetParam(), 512 * 1024);
  if (!disk.Ready()) GTEST_SKIP() << disk.Why().toStdString();
  ASSERT_TRUE(WriteAll(disk.Path("doc.ps"), ToBytes(*card_)));
  state_->CurrentPath = disk.Path("doc.ps");
  *before_ = *state_;
  ASSERT_TRUE(disk.Fill());

  const SaveResult saved = SavePaint(*state_, shell_);
  disk.Free();
  EXPECT_EQ(SaveResult::Failed, saved);
  ExpectOneJapaneseReport();
  // A full file system says the old file is kept; a file too large for the
  // system's limit is reported as a failed save.
  const QString text = shell_.Messages[0].Text;
  EXPECT_TRUE(text.contains("空き容量")) << text.toStdString();
  EXPECT_TRUE(text.contains(disk.Error() == ENOSPC ? "元のファイルはそのまま残っています"
                                                   : "保存できませんでした"))
      << text.toStdString();
  EXPECT_TRUE(state_->Dirty);
  EXPECT_EQ(ToBytes(*card_), ReadAll(disk.Path("doc.ps")));
  EXPECT_EQ(QStringList{"doc.ps"}, disk.Entries());
  ExpectWorkStillSaves();
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDiskSaveTest, ::testing::ValuesIn(testing::kFullDiskKinds));

// Saving as root a card that belongs to a user leaves it the user's, with its mode.
TEST_F(FailurePathTest, SaveAsRootKeepsTheCardsOwnerGroupAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  const QByteArray name = QFile::encodeName(docPath_);
  ASSERT_EQ(0, ::chown(name.constData(), OrdinaryUser::kNobody, OrdinaryUser::kNobody));
  ASSERT_EQ(0, ::chmod(name.constData(), 0640));
  ASSERT_EQ(SaveResult::Saved, SavePaint(*state_, shell_));
  EXPECT_EQ(ToBytes(*expected_), ReadAll(docPath_));
  const QFileInfo info(docPath_);
  EXPECT_EQ(OrdinaryUser::kNobody, info.ownerId());
  EXPECT_EQ(OrdinaryUser::kNobody, info.groupId());
  EXPECT_EQ(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup,
            info.permissions() & QFileDevice::Permissions(0x7077));
}

// An empty file is a card without the paint save: the report, then a new paint.
// The file is left as it is and does not become the document's name.
TEST_F(FailurePathTest, EmptyFileIsACardWithoutTheSave) {
  ASSERT_TRUE(WriteAll(Path("empty.ps"), {}));
  LoadPaintFile(*state_, shell_, Path("empty.ps"));
  ExpectOneJapaneseReport();
  EXPECT_EQ("ペイントデータが見つかりませんでした。\n新規にペイントを作成します。",
            shell_.Messages[0].Text);
  EXPECT_TRUE(state_->CurrentPath.isEmpty());
  EXPECT_EQ("Zantle - 新規ペイントデータ", shell_.Caption);
  EXPECT_TRUE(state_->Dirty);
  EXPECT_TRUE(QFileInfo::exists(Path("empty.ps")));
  EXPECT_EQ(0, QFileInfo(Path("empty.ps")).size());
}

// A card image inside a 3 GB file (sparse, so it costs no disk): only its first
// 131,072 bytes are read, and memory stays small.
TEST_F(FailurePathTest, HugeFileLoadsItsFirstCardOnly) {
  const auto huge = std::make_unique<CardBytes>(MakeCard(9, 12));
  QFile f(Path("huge.ps"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(kCardSize, f.write(ToBytes(*huge)));
  ASSERT_TRUE(f.write("tail past the card"));
  if (!f.resize(3LL << 30)) GTEST_SKIP() << "the file system takes no 3 GB sparse file";
  f.close();

  const long peakBefore = PeakMemoryKb();
  LoadPaintFile(*state_, shell_, Path("huge.ps"));
  const long peakAfter = PeakMemoryKb();
  EXPECT_TRUE(shell_.Messages.empty());
  EXPECT_TRUE(state_->CardImage == *huge);
  EXPECT_EQ(Path("huge.ps"), state_->CurrentPath);
  EXPECT_LT(peakAfter - peakBefore, 64 * 1024) << "kB more at peak";
}

}  // namespace
}  // namespace zantle
