#include "editor/document_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "arrows/arrow_slots.h"
#include "canvas/history.h"
#include "core/card_container.h"
#include "core/card_image.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_shell.h"
#include "tools/data_files.h"

namespace zantle {
namespace {

using testing::ContainerFile;
using testing::MakeCard;
using testing::MakeMcCard;
using testing::PutSignature;
using testing::ReadAll;
using testing::ToBytes;
using testing::WriteAll;

const QString kNewCaption = QStringLiteral("Zantle - 新規ペイントデータ");

bool RunningAsRoot() {
  return geteuid() == 0;
}

TEST(CommandLineTest, ArgumentsMakeOnePath) {
  EXPECT_EQ(QString("C:/My Cards/a b.ps"), CommandLineFromBytes({"C:/My", "Cards/a", "b.ps"}).Text);
  EXPECT_EQ(QString(), CommandLineFromBytes({}).Text);
}

// The bytes of the command line are kept beside its text; a name that is not
// UTF-8 is marked as one that Qt would change.
TEST(CommandLineTest, BytesThatDoNotSurviveDecodingAreMarked) {
  const CommandLine plain = CommandLineFromBytes({"/cards/My", "card.ps"});
  EXPECT_EQ(QString("/cards/My card.ps"), plain.Text);
  EXPECT_TRUE(plain.NameKept);
  const CommandLine odd = CommandLineFromBytes({"/cards/card\xff.ps"});
  EXPECT_FALSE(odd.NameKept);
  EXPECT_EQ(QByteArray("/cards/card\xff.ps"), odd.Bytes);
}

// ".PS", ".MCD" and every other card file's extension, in any case; disc images
// and action-replay saves share ".bin" and ".psx" and are left out.
TEST(CommandLineTest, CardPathsEndInACardExtension) {
  const struct {
    const char* text;
    bool card;
  } cases[] = {
      {"card.PS", true},     {"card.ps", true},   {"dir/card.Mcd", true}, {"card.MCD", true},
      {".ps", true},         {"", false},         {"epsxe000.mcr", true}, {"card.MC", true},
      {"slot1.Srm", true},   {"SLOT0.VMC", true}, {"a.VM1", true},        {"b.psm", true},
      {"c.ddf", true},       {"d.sav", true},     {"e.mci", true},        {"card.GME", true},
      {"card.mem", true},    {"card.Vgs", true},  {"SCEVMC0.VMP", true},  {"card.psx", false},
      {"disc.bin", false},   {"card.ps ", false}, {"\"card.ps\"", false}, {"cardps", false},
      {"card.mcd/x", false}, {"card.txt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.card, IsCardPath(QString::fromUtf8(c.text))) << c.text;
}

// What a failed operation must leave exactly as it was.
struct Document {
  QByteArray card;
  std::array<Picture, kSlots> arrows;
  Picture canvas;
  QString path;
  bool dirty;
  int undoTop;
  int redoTop;
  QString caption;
};

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto empty = std::make_unique<CardBytes>();
    std::copy(templateBytes_.begin(), templateBytes_.end(), empty->begin());
    DecodeArrows(*empty, 1, templateArrows_);
  }

  // Start-up with `commandLine`; AppDir is given without its trailing separator.
  bool Start(const QString& commandLine = {}) {
    QString dir = data_.Path();
    dir.chop(1);
    return StartUp(*state_, shell_, dir, commandLine);
  }

  QString WriteCard(const QString& name, const CardBytes& card) {
    const QString path = work_.filePath(name);
    EXPECT_TRUE(WriteAll(path, ToBytes(card)));
    return path;
  }

  // Starts and opens a card whose save sits in `block`; returns its path.
  QString StartWithCard(int block, const QString& name = "a.ps") {
    const QString path = WriteCard(name, MakeCard(block, 20 + block));
    EXPECT_TRUE(Start(path));
    EXPECT_EQ(path, state_->CurrentPath);
    return path;
  }

  Document Capture() const {
    return {ToBytes(state_->CardImage),
            state_->Arrows,
            state_->Canvas,
            state_->CurrentPath,
            state_->Dirty,
            state_->UndoTop,
            state_->RedoTop,
            shell_.Caption};
  }

  void ExpectUnchanged(const Document& before) const {
    const Document now = Capture();
    EXPECT_TRUE(before.card == now.card) << "card image changed";
    EXPECT_TRUE(before.arrows == now.arrows) << "arrows changed";
    EXPECT_TRUE(before.canvas == now.canvas) << "canvas changed";
    EXPECT_EQ(before.path, now.path);
    EXPECT_EQ(before.dirty, now.dirty);
    EXPECT_EQ(before.undoTop, now.undoTop);
    EXPECT_EQ(before.redoTop, now.redoTop);
    EXPECT_EQ(before.caption, now.caption);
  }

  // One message box of `title` whose text names `name`.
  void ExpectOneError(const QString& title, const QString& name) const {
    ASSERT_EQ(1u, shell_.Messages.size());
    EXPECT_EQ(MessageIcon::Error, shell_.Messages[0].Icon);
    EXPECT_EQ(title, shell_.Messages[0].Title);
    EXPECT_TRUE(shell_.Messages[0].Text.contains(name)) << shell_.Messages[0].Text.toStdString();
  }

  void ExpectPointerIdle() const {
    EXPECT_EQ(shell_.BusyOn, shell_.BusyOff);
    EXPECT_FALSE(shell_.Busy);
  }

  testing::DataDir data_;
  QTemporaryDir work_;
  std::unique_ptr<AppState> state_ = testing::MakeState();
  testing::RecordingShell shell_;
  const QByteArray templateBytes_ = ReadAll(data_.File("emptymc.dat"));
  std::array<Picture, kSlots> templateArrows_{};
};

TEST_F(StoreTest, StartWithoutACardMakesANewPaint) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(data_.Path(), state_->AppDir);
  EXPECT_TRUE(state_->PaintSignature == kPaintSignature);
  EXPECT_EQ(1, state_->PenColours[0]);
  EXPECT_EQ(0, state_->PenColours[1]);
  EXPECT_EQ(-1, state_->UndoTop);
  EXPECT_EQ(-1, state_->RedoTop);
  EXPECT_NE(0, state_->PreviewTable[0]) << "palettes were not read";
  EXPECT_EQ(kNewCaption, shell_.Caption);
  EXPECT_TRUE(state_->CurrentPath.isEmpty());
  EXPECT_FALSE(state_->Dirty);
  EXPECT_TRUE(state_->Arrows == templateArrows_);
  EXPECT_TRUE(state_->Canvas == templateArrows_[0]);
  EXPECT_TRUE(shell_.Messages.empty());
  ExpectPointerIdle();
}

// Only a command line ending in a card extension is opened; anything else starts
// a new paint without reading the file.
TEST_F(StoreTest, CommandLineOpensOnlyCardPaths) {
  const CardBytes card = MakeCard(9, 3);
  const struct {
    const char* name;
    bool opened;
  } cases[] = {{"lower.ps", true},  {"mixed.Mcd", true},    {"other.MCR", true},
               {"disc.bin", false}, {"quoted.ps\"", false}, {"save.psx", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = testing::MakeState();
    testing::RecordingShell shell;
    const QString path = WriteCard(c.name, card);
    ASSERT_TRUE(StartUp(*state, shell, data_.Path(), path));
    EXPECT_EQ(c.opened ? path : QString(), state->CurrentPath);
    EXPECT_EQ(c.opened ? "Zantle - " + path : kNewCaption, shell.Caption);
    std::array<Picture, kSlots> expected = templateArrows_;
    if (c.opened) DecodeArrows(card, 9, expected);
    EXPECT_TRUE(state->Arrows == expected);
    EXPECT_TRUE(shell.Messages.empty());
  }
}

TEST_F(StoreTest, UnreadableCardAtStartIsReportedAndANewPaintOpens) {
  const QString path = work_.filePath("missing.ps");
  ASSERT_TRUE(Start(path));
  ExpectOneError("読み込みエラー", QDir::toNativeSeparators(path));
  EXPECT_EQ(kNewCaption, shell_.Caption);
  EXPECT_TRUE(state_->Arrows == templateArrows_);
  ExpectPointerIdle();
}

// A card whose name is not UTF-8 is not opened under the name Qt would make of
// it (with U+FFFD in it, here a card of its own): one report, then a new paint.
TEST_F(StoreTest, CardNameThatQtCannotKeepIsReportedAndNotOpened) {
  const QByteArray folder = QFile::encodeName(work_.path());
  WriteCard(QString::fromUtf8("card\xef\xbf\xbd.ps"), MakeCard(4, 1));
  const QString plain = WriteCard("plain.ps", MakeCard(5, 2));
  ASSERT_EQ(0,
            ::rename(QFile::encodeName(plain).constData(), (folder + "/card\xff.ps").constData()));
  QString dir = data_.Path();
  ASSERT_TRUE(StartUp(*state_, shell_, dir, CommandLineFromBytes({folder + "/card\xff.ps"})));
  ExpectOneError("読み込みエラー", QStringLiteral("card\\xff.ps"));
  EXPECT_TRUE(state_->CurrentPath.isEmpty());
  EXPECT_EQ(kNewCaption, shell_.Caption);
  EXPECT_TRUE(state_->Arrows == templateArrows_);
  ExpectPointerIdle();
  // QTemporaryDir cannot remove a name it cannot decode.
  ::unlink((folder + "/card\xff.ps").constData());
}

struct PaletteFailure {
  const char* name;
  const char* file;
  QByteArray (*content)();  // nothing: the file is removed
  const char* mentions;     // the line the report names, if any
};

QByteArray Lines(int count, const QByteArray& line = "255") {
  QByteArray text;
  for (int i = 0; i < count; ++i) text += line + "\r\n";
  return text;
}

const PaletteFailure kPaletteFailures[] = {
    {"RainbowMissing", "palette1.dat", nullptr, ""},
    {"PreviewMissing", "palette2.dat", nullptr, ""},
    {"RainbowShort", "palette1.dat", [] { return Lines(55); }, "56 行目"},
    {"PreviewOutOfRange", "palette2.dat", [] { return Lines(4) + "&H100000000\r\n" + Lines(30); },
     "5 行目"},
};

class PaletteStartTest : public StoreTest, public ::testing::WithParamInterface<PaletteFailure> {};

TEST_P(PaletteStartTest, EndsTheStartWithAReport) {
  const PaletteFailure& f = GetParam();
  if (f.content) {
    ASSERT_TRUE(data_.Write(f.file, f.content()));
  } else {
    ASSERT_TRUE(QFile::remove(data_.File(f.file)));
  }
  EXPECT_FALSE(Start(WriteCard("a.ps", MakeCard(2))));
  ExpectOneError("読み込みエラー", f.file);
  EXPECT_TRUE(shell_.Messages[0].Text.contains(QString::fromUtf8(f.mentions)));
  EXPECT_TRUE(shell_.Captions.isEmpty()) << "no card may be opened";
}

INSTANTIATE_TEST_SUITE_P(Files, PaletteStartTest, ::testing::ValuesIn(kPaletteFailures),
                         [](const auto& info) { return std::string(info.param.name); });

struct TemplateFailure {
  const char* name;
  void (*spoil)(const testing::DataDir& data, const QByteArray& good);
};

void WriteTemplate(const testing::DataDir& data, QByteArray bytes) {
  ASSERT_TRUE(data.Write("emptymc.dat", bytes));
}

const TemplateFailure kTemplateFailures[] = {
    {"Missing", [](const auto& d, const auto&) { QFile::remove(d.File("emptymc.dat")); }},
    {"Directory",
     [](const auto& d, const auto&) {
       QFile::remove(d.File("emptymc.dat"));
       QDir().mkdir(d.File("emptymc.dat"));
     }},
    {"Empty", [](const auto& d, const auto&) { WriteTemplate(d, {}); }},
    {"ShortOfTwoBlocks",
     [](const auto& d, const auto& good) { WriteTemplate(d, good.left(16383)); }},
    {"NoSaveInFrameOne",
     [](const auto& d, const auto& good) {
       QByteArray bytes = good;
       bytes[kFrameSize + 12] = 's';
       WriteTemplate(d, bytes);
     }},
    {"SaveAlsoInFrameFive",
     [](const auto& d, const auto& good) {
       auto card = std::make_unique<CardBytes>();
       std::copy(good.begin(), good.end(), card->begin());
       PutSignature(*card, 5);
       WriteTemplate(d, ToBytes(*card));
     }},
};

class TemplateTest : public StoreTest, public ::testing::WithParamInterface<TemplateFailure> {};

TEST_P(TemplateTest, AtStartEndsTheStart) {
  GetParam().spoil(data_, templateBytes_);
  EXPECT_FALSE(Start());
  ExpectOneError("読み込みエラー", "emptymc.dat");
  EXPECT_TRUE(shell_.Captions.isEmpty());
  ExpectPointerIdle();
}

TEST_P(TemplateTest, OnNewLeavesTheDocumentAsItWas) {
  StartWithCard(4);
  state_->Dirty = true;
  const Document before = Capture();
  GetParam().spoil(data_, templateBytes_);

  EXPECT_FALSE(NewPaint(*state_, shell_));
  ExpectOneError("読み込みエラー", "emptymc.dat");
  ExpectUnchanged(before);
  ExpectPointerIdle();
}

// A card without the save falls back to a new paint; a broken template then
// leaves the open document alone.
TEST_P(TemplateTest, CardWithoutSaveKeepsTheDocument) {
  StartWithCard(4);
  const Document before = Capture();
  GetParam().spoil(data_, templateBytes_);

  LoadPaintFile(*state_, shell_, WriteCard("nosave.ps", MakeCard(0)));
  ASSERT_EQ(2u, shell_.Messages.size());
  ExpectUnchanged(before);
  ExpectPointerIdle();
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplateTest, ::testing::ValuesIn(kTemplateFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, TemplateOfTwoBlocksGivesZerosAfterThem) {
  StartWithCard(12);  // the open card has data in every block
  ASSERT_TRUE(data_.Write("emptymc.dat", templateBytes_.left(kTemplateMinSize)));
  ASSERT_TRUE(NewPaint(*state_, shell_));
  const QByteArray card = ToBytes(state_->CardImage);
  EXPECT_EQ(templateBytes_.left(kTemplateMinSize), card.left(kTemplateMinSize));
  EXPECT_EQ(QByteArray(kCardSize - kTemplateMinSize, '\0'), card.mid(kTemplateMinSize));
}

TEST_F(StoreTest, NewPaintKeepsDirtyAndHistory) {
  StartWithCard(3);
  state_->Dirty = true;
  state_->CurrentArrow = 5;
  PushUndo(*state_, shell_);
  ASSERT_TRUE(NewPaint(*state_, shell_));
  EXPECT_TRUE(state_->Dirty);
  EXPECT_EQ(0, state_->UndoTop);
  EXPECT_EQ(0, state_->CurrentArrow);
  EXPECT_TRUE(state_->CurrentPath.isEmpty());
  EXPECT_EQ(kNewCaption, shell_.Caption);
  EXPECT_TRUE(ToBytes(state_->CardImage) == templateBytes_);
  EXPECT_TRUE(state_->Canvas == templateArrows_[0]);
}

TEST_F(StoreTest, LoadTakesTheArrowsOfTheSavesBlock) {
  ASSERT_TRUE(Start());
  state_->Dirty = true;
  state_->CurrentArrow = 6;
  const CardBytes card = MakeCard(9, 5);
  const QString path = WriteCard("b.mcd", card);

  LoadPaintFile(*state_, shell_, path);
  EXPECT_EQ(path, state_->CurrentPath);
  EXPECT_EQ("Zantle - " + path, shell_.Caption);
  EXPECT_TRUE(state_->Dirty);
  EXPECT_EQ(0, state_->CurrentArrow);
  EXPECT_TRUE(state_->CardImage == card);
  std::array<Picture, kSlots> expected{};
  DecodeArrows(card, 9, expected);
  EXPECT_TRUE(state_->Arrows == expected);
  EXPECT_TRUE(state_->Canvas == expected[0]);
  EXPECT_TRUE(shell_.Messages.empty());
  ExpectPointerIdle();
}

// A card without the save, or an empty file, is reported and replaced by a new
// paint; the file read is not the document.
TEST_F(StoreTest, CardWithoutSaveBecomesANewPaint) {
  const QByteArray contents[] = {ToBytes(MakeCard(0, 8)), QByteArray()};
  for (const QByteArray& content : contents) {
    SCOPED_TRACE(content.size());
    StartWithCard(2);
    state_->Dirty = true;
    shell_.Messages.clear();
    const QString path = work_.filePath("foreign.ps");
    ASSERT_TRUE(WriteAll(path, content));

    LoadPaintFile(*state_, shell_, path);
    ASSERT_EQ(1u, shell_.Messages.size());
    EXPECT_EQ(MessageIcon::Error, shell_.Messages[0].Icon);
    EXPECT_EQ("読み込みエラー", shell_.Messages[0].Title);
    EXPECT_EQ("ペイントデータが見つかりませんでした。\n新規にペイントを作成します。",
              shell_.Messages[0].Text);
    EXPECT_TRUE(state_->CurrentPath.isEmpty());
    EXPECT_EQ(kNewCaption, shell_.Caption);
    EXPECT_TRUE(state_->Dirty);
    EXPECT_TRUE(state_->Arrows == templateArrows_);
    ExpectPointerIdle();

    // A save asks for a name instead of writing the file that was read.
    const int dialogs = shell_.SaveDialogs;
    EXPECT_EQ(SaveResult::Cancelled, SavePaint(*state_, shell_));
    EXPECT_EQ(dialogs + 1, shell_.SaveDialogs);
    EXPECT_TRUE(ReadAll(path) == content);
  }
}

// A card image without the save (never loaded) is not written.
TEST_F(StoreTest, SaveRefusesACardWithoutThePaintSave) {
  state_->PaintSignature = kPaintSignature;
  state_->CurrentPath = work_.filePath("blank.ps");
  state_->Dirty = true;
  EXPECT_EQ(SaveResult::Failed, SavePaint(*state_, shell_));
  ExpectOneError("保存エラー", "blank.ps");
  EXPECT_FALSE(QFileInfo::exists(state_->CurrentPath));
  EXPECT_TRUE(state_->Dirty);
}

// A load pushes the loaded canvas only when a titled document was open before;
// older snapshots stay and the redo side is emptied.
TEST_F(StoreTest, LoadPushesOneSnapshotOnlyOverATitledDocument) {
  ASSERT_TRUE(Start());
  LoadPaintFile(*state_, shell_, WriteCard("a.ps", MakeCard(1, 30)));
  EXPECT_EQ(-1, state_->UndoTop) << "load over a new paint";

  PushUndo(*state_, shell_);
  const Snapshot first = state_->Canvas;
  state_->Canvas[0] = 15;
  PushUndo(*state_, shell_);
  UndoCanvas(*state_, shell_);
  ASSERT_EQ(0, state_->UndoTop);
  ASSERT_EQ(0, state_->RedoTop);

  const CardBytes second = MakeCard(6, 31);
  LoadPaintFile(*state_, shell_, WriteCard("b.ps", second));
  Picture slot0{};
  std::array<Picture, kSlots> arrows{};
  DecodeArrows(second, 6, arrows);
  slot0 = arrows[0];
  ASSERT_EQ(1, state_->UndoTop);
  EXPECT_TRUE(state_->UndoStack[0] == first);
  EXPECT_TRUE(state_->UndoStack[1] == slot0);
  EXPECT_TRUE(state_->Canvas == slot0);
  EXPECT_EQ(-1, state_->RedoTop);

  // After New nothing is pushed, nor after the fallback of a card without save.
  ASSERT_TRUE(NewPaint(*state_, shell_));
  LoadPaintFile(*state_, shell_, WriteCard("c.ps", MakeCard(3, 32)));
  EXPECT_EQ(1, state_->UndoTop);
  LoadPaintFile(*state_, shell_, WriteCard("d.ps", MakeCard(0, 33)));
  EXPECT_EQ(1, state_->UndoTop);
}

struct LoadFailure {
  const char* name;
  void (*make)(const QString& path);
  bool needsRights;
};

const LoadFailure kLoadFailures[] = {
    {"Missing", [](const QString&) {}, false},
    {"Directory", [](const QString& p) { QDir().mkpath(p); }, false},
    {"NoRights",
     [](const QString& p) {
       WriteAll(p, ToBytes(MakeCard(1)));
       QFile::setPermissions(p, QFileDevice::Permissions());
     },
     true},
};

class StoreLoadFailureTest : public StoreTest, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(StoreLoadFailureTest, LeavesTheDocumentAsItWas) {
  if (GetParam().needsRights && RunningAsRoot()) GTEST_SKIP() << "file rights do not stop root";
  const QString opened = StartWithCard(7);
  state_->Dirty = true;
  state_->Canvas[5] = 12;  // drawn, not SET
  PushUndo(*state_, shell_);
  const Document before = Capture();
  const int captions = static_cast<int>(shell_.Captions.size());

  const QString bad = work_.filePath("bad.ps");
  GetParam().make(bad);
  LoadPaintFile(*state_, shell_, bad);
  ExpectOneError("読み込みエラー", QDir::toNativeSeparators(bad));
  ExpectUnchanged(before);
  EXPECT_EQ("Zantle - " + opened, shell_.Caption);
  EXPECT_EQ(captions, shell_.Captions.size());
  ExpectPointerIdle();
}

INSTANTIATE_TEST_SUITE_P(Files, StoreLoadFailureTest, ::testing::ValuesIn(kLoadFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// Saving writes back exactly the card that was read, with the slots packed into
// the save's own block; drawing on the canvas alone changes nothing in the file.
TEST_F(StoreTest, SaveWritesTheSlotsBackIntoTheCardAsRead) {
  const QString path = StartWithCard(9);
  const QByteArray original = ReadAll(path);
  state_->Canvas.fill(3);
  ASSERT_EQ(SaveResult::Saved, SavePaint(*state_, shell_));
  EXPECT_TRUE(ReadAll(path) == original);

  state_->Arrows[3][PixelIndex(4, 2)] = 1;
  state_->Arrows[7][PixelIndex(31, 31)] = 14;
  state_->Dirty = true;
  ASSERT_EQ(SaveResult::Saved, SavePaint(*state_, shell_));
  auto expected = std::make_unique<CardBytes>();
  std::copy(original.begin(), original.end(), expected->begin());
  EncodeArrows(state_->Arrows, 9, *expected);
  EXPECT_TRUE(ReadAll(path) == ToBytes(*expected));
  EXPECT_FALSE(state_->Dirty);
  EXPECT_EQ(path, state_->CurrentPath);
  EXPECT_EQ("Zantle - " + path, shell_.Caption);
  EXPECT_EQ(0, shell_.SaveDialogs);
}

TEST_F(StoreTest, UntitledSaveTakesTheChosenName) {
  ASSERT_TRUE(Start());
  state_->Dirty = true;
  const QString chosen = work_.filePath("new.ps");
  shell_.SaveFiles = {chosen};
  ASSERT_EQ(SaveResult::Saved, SavePaint(*state_, shell_));
  EXPECT_EQ(chosen, state_->CurrentPath);
  EXPECT_EQ("Zantle - " + chosen, shell_.Caption);
  EXPECT_FALSE(state_->Dirty);
  EXPECT_TRUE(ReadAll(chosen) == templateBytes_);
}

TEST_F(StoreTest, CancelledDialogWritesNothing) {
  ASSERT_TRUE(Start());
  state_->Dirty = true;
  const Document before = Capture();
  EXPECT_EQ(SaveResult::Cancelled, SavePaint(*state_, shell_));
  EXPECT_EQ(1, shell_.SaveDialogs);
  ExpectUnchanged(before);
  EXPECT_TRUE(QDir(work_.path()).isEmpty());
}

// A save never drops bytes without asking: over its own file when that is longer
// than the card in its container (two cards' worth, a DexDrive file with a byte
// too many) it asks first, naming the sizes. Cancel, the default, leaves the file
// byte for byte; "card part only" writes exactly the container; "another name"
// saves through the dialog and leaves the long file alone.
TEST_F(StoreTest, SavingOverALongerFileAsksFirst) {
  const CardBytes card = MakeMcCard(5, 40);
  const struct {
    const char* name;
    QByteArray file;
    int whole;  // the container's size
  } files[] = {
      {"two cards", ToBytes(card) + ToBytes(MakeMcCard(7, 41)), kCardSize},
      {"DexDrive and a byte", ContainerFile(ContainerKind::DexDrive, card) + "z",
       kDexDriveHeaderSize + kCardSize},
  };
  ASSERT_TRUE(Start());
  int n = 0;
  for (const auto& f : files) {
    for (const Answer answer : {Answer::Cancel, Answer::Yes, Answer::No}) {
      SCOPED_TRACE(std::string(f.name) + " answered " + std::to_string(int(answer)));
      const QString path = work_.filePath(QStringLiteral("long%1.ps").arg(n));
      const QString other = work_.filePath(QStringLiteral("other%1.ps").arg(n++));
      ASSERT_TRUE(WriteAll(path, f.file));
      LoadPaintFile(*state_, shell_, path);
      ASSERT_EQ(path, state_->CurrentPath);
      state_->Arrows[2][0] ^= 1;
      state_->Dirty = true;
      shell_.Questions.clear();
      shell_.Answers = {answer};
      shell_.SaveFiles = {other};
      const int dialogs = shell_.SaveDialogs;

      const SaveResult result = SavePaint(*state_, shell_);
      ASSERT_EQ(1u, shell_.Questions.size());
      const WordedQuestion& q = shell_.Questions[0];
      EXPECT_TRUE(q.WithCancel);
      EXPECT_EQ(Answer::Cancel, q.Default);
      EXPECT_EQ(QStringLiteral("カード部分だけを保存する(&T)"), q.YesText);
      EXPECT_EQ(QStringLiteral("別の名前で保存(&A)"), q.NoText);
      EXPECT_TRUE(q.Text.contains(QString::number(f.file.size()))) << q.Text.toStdString();
      EXPECT_TRUE(q.Text.contains(QString::number(f.whole))) << q.Text.toStdString();

      CardBytes saved = card;
      EncodeArrows(state_->Arrows, 5, saved);
      const QByteArray cardPart = f.file.left(f.whole - kCardSize) + ToBytes(saved);
      switch (answer) {
        case Answer::Cancel:
          EXPECT_EQ(SaveResult::Cancelled, result);
          EXPECT_EQ(f.file, ReadAll(path));
          EXPECT_TRUE(state_->Dirty);
          EXPECT_EQ(dialogs, shell_.SaveDialogs);
          break;
        case Answer::Yes:
          EXPECT_EQ(SaveResult::Saved, result);
          EXPECT_EQ(cardPart, ReadAll(path));
          EXPECT_FALSE(state_->Dirty);
          break;
        case Answer::No:
          EXPECT_EQ(SaveResult::Saved, result);
          EXPECT_EQ(f.file, ReadAll(path));
          EXPECT_EQ(dialogs + 1, shell_.SaveDialogs);
          EXPECT_EQ(other, state_->CurrentPath);
          EXPECT_EQ(ToBytes(saved), ReadAll(other).right(kCardSize));  // raw by its name
          break;
      }
    }
  }
}

// A file chosen in the save dialog is replaced whole, whatever its length: the
// dialog asked about replacing it.
TEST_F(StoreTest, SavingThroughTheDialogOverALongerFileLeavesExactlyOneCard) {
  ASSERT_TRUE(Start());
  const QString other = work_.filePath("other.ps");
  ASSERT_TRUE(WriteAll(other, QByteArray(200000, 'y')));
  shell_.SaveFiles = {other};
  ASSERT_EQ(SaveResult::Saved, SavePaint(*state_, shell_));
  EXPECT_TRUE(shell_.Questions.empty());
  EXPECT_TRUE(ReadAll(other) == templateBytes_);
}

struct SaveFailure {
  const char* name;
  bool titled;  // the document has a name (else the dialog picks `target`)
  // Prepares the place; returns the path written to.
  QString (*make)(const QString& dir);
  bool needsRights;
};

const SaveFailure kSaveFailures[] = {
    {"TitledFolderDeleted", true,
     [](const QString& d) {
       QDir(d).mkdir("sub");
       return d + "/sub/a.ps";
     },
     false},
    {"UntitledFolderMissing", false, [](const QString& d) { return d + "/nowhere/a.ps"; }, false},
    {"UntitledDirectoryInTheWay", false,
     [](const QString& d) {
       QDir(d).mkdir("a.ps");
       return d + "/a.ps";
     },
     false},
    {"TitledReadOnlyFile", true, [](const QString& d) { return d + "/a.ps"; }, true},
};

class StoreSaveFailureTest : public StoreTest, public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(StoreSaveFailureTest, KeepsTheDocumentAndTheOldFile) {
  const SaveFailure& f = GetParam();
  if (f.needsRights && RunningAsRoot()) GTEST_SKIP() << "file rights do not stop root";
  const QString target = f.make(work_.path());
  if (f.titled) {
    ASSERT_TRUE(Start(WriteCard(QDir(work_.path()).relativeFilePath(target), MakeCard(2, 50))));
    if (f.needsRights) {
      ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner));
    } else {
      ASSERT_TRUE(QDir(QFileInfo(target).path()).removeRecursively());
    }
  } else {
    ASSERT_TRUE(Start());
    shell_.SaveFiles = {target};
  }
  const QByteArray old = QFileInfo(target).isFile() ? ReadAll(target) : QByteArray();
  // A card file gone from under the document is asked about first: overwrite.
  if (f.titled) shell_.Answers = {Answer::Yes};
  state_->Arrows[0].fill(6);
  state_->Dirty = true;
  const Document before = Capture();

  EXPECT_EQ(SaveResult::Failed, SavePaint(*state_, shell_));
  ExpectOneError("保存エラー", QDir::toNativeSeparators(target));
  ExpectUnchanged(before);
  if (!old.isEmpty()) {
    EXPECT_TRUE(ReadAll(target) == old);
  }
  if (!f.titled) {
    EXPECT_EQ(QFileInfo(target).exists(), QFileInfo(target).isDir());
  }
}

INSTANTIATE_TEST_SUITE_P(Places, StoreSaveFailureTest, ::testing::ValuesIn(kSaveFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder that takes no new file while the files in it stay writable: read-only
// for a user, immutable for root (whom file rights do not stop). Undone when the
// guard ends.
class LockedFolder {
 public:
  explicit LockedFolder(QString folder) : folder_(std::move(folder)) {
    if (RunningAsRoot()) {
      locked_ = QProcess::execute("chattr", {"+i", folder_}) == 0;
    } else {
      locked_ = QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
  }
  ~LockedFolder() {
    if (RunningAsRoot()) {
      QProcess::execute("chattr", {"-i", folder_});
    } else {
      QFile::setPermissions(
          folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
  }
  bool Locked() const { return locked_; }

 private:
  QString folder_;
  bool locked_ = false;
};

// The save replaces the card through a new file beside it, so a folder that takes
// no new file fails the save even though the card itself may be written: the
// report names the folder, not the file, and points to Save As.
TEST_F(StoreTest, ASaveIntoAFolderThatCannotBeWrittenSaysSoAndSuggestsSaveAs) {
  ASSERT_TRUE(QDir(work_.path()).mkdir("locked"));
  const QString card = StartWithCard(3, "locked/a.ps");
  const QByteArray old = ReadAll(card);
  LockedFolder folder(work_.filePath("locked"));
  if (!folder.Locked()) GTEST_SKIP() << "this file system cannot lock a folder";
  ASSERT_TRUE(QFileInfo(card).isWritable());
  CanvasToArrow(*state_, 4);
  state_->Arrows[4].fill(9);

  EXPECT_EQ(SaveResult::Failed, SavePaint(*state_, shell_));
  ExpectOneError("保存エラー", QDir::toNativeSeparators(card));
  const QString& text = shell_.Messages[0].Text;
  EXPECT_TRUE(text.contains("フォルダーに書き込めません")) << text.toStdString();
  EXPECT_TRUE(text.contains("［名前を付けて保存］")) << text.toStdString();
  EXPECT_FALSE(text.contains("ファイルに書き込む権限")) << text.toStdString();
  EXPECT_TRUE(state_->Dirty);
  EXPECT_TRUE(ReadAll(card) == old);
}

}  // namespace
}  // namespace zantle
