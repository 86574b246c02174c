// Saving beside another program that rewrites the same card file (an emulator
// while a game saves): a change that leaves the paint save where and as it was is
// merged, only the arrow bytes being written; any other change is asked about and
// nothing is written until the answer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "arrows/arrow_slots.h"
#include "core/card_container.h"
#include "editor/commands.h"
#include "editor/document_store.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_shell.h"

namespace zantle {
namespace {

using testing::ContainerFile;
using testing::MakeMcCard;
using testing::NoteHeader;
using testing::PutSignature;
using testing::ReadAll;
using testing::ToBytes;
using testing::WriteAll;

constexpr int kBlock = 5;
QString MergedStatus(int takenFromFile) {
  return QStringLiteral("矢印ごとにまとめて保存しました。カードから取り込んだ矢印: %1 個")
      .arg(takenFromFile);
}
const QString kMergedStatus = MergedStatus(0);

// A recording shell that also notes what the card file held while a question
// was up: nothing may be written before the answer.
class WatchingShell : public testing::RecordingShell {
 public:
  QString Watched;
  std::vector<QByteArray> FileWhenAsked;
  Answer Ask(const Question& question) override {
    FileWhenAsked.push_back(ReadAll(Watched));
    return RecordingShell::Ask(question);
  }
};

// What another program does to the card file: writes a new file beside it and
// renames it over the old one, as emulators do.
void OtherProgramWrites(const QString& path, const QByteArray& bytes) {
  const QString temporary = path + ".new";
  ASSERT_TRUE(WriteAll(temporary, bytes));
  QFile::remove(path);
  ASSERT_TRUE(QFile::rename(temporary, path));
}

// Another game's save put into block 9: its directory frame and its block change,
// nothing of the paint save does.
CardBytes WithAnotherSave(CardBytes card, unsigned seed) {
  for (int i = 0; i < kBlockSize; ++i) card[kBlockSize * 9 + i] = std::uint8_t(seed + i * 13);
  for (int i = 0; i < kFrameSize; ++i) card[kFrameSize * 9 + i] = std::uint8_t(seed * 7 + i);
  card[kFrameSize * 9 + 12] = 0;  // and no second paint save by accident
  return card;
}

class SaveBesideTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartUp(*state_, shell_, data_.Path(), QString())); }

  // Opens a card of `kind` whose paint save is in block 5; returns its path.
  QString Open(ContainerKind kind, const CardBytes& card, const QString& name = "card") {
    const QString path = work_.filePath(name + "." + FactsOf(kind).Extensions.front());
    EXPECT_TRUE(WriteAll(path, ContainerFile(kind, card)));
    LoadPaintFile(*state_, shell_, path);
    EXPECT_EQ(path, state_->CurrentPath);
    shell_.Watched = path;
    return path;
  }

  // A SET into slot 3 and slot 6, as the user would make them.
  void Edit(int seed) {
    for (int p = 0; p < kPixels; ++p) {
      state_->Arrows[3][p] = ColourIndex((p * 5 + seed) & 15);
      state_->Arrows[6][p] = ColourIndex((p + seed) % 14);
    }
    state_->Dirty = true;
  }

  // `card` with the document's arrows packed into the paint save.
  CardBytes WithOurArrows(CardBytes card) const {
    EncodeArrows(state_->Arrows, kBlock, card);
    return card;
  }

  testing::DataDir data_;
  QTemporaryDir work_;
  std::unique_ptr<AppState> state_ = testing::MakeState();
  WatchingShell shell_;
};

// Only the arrow bytes are written into the file as the other program left it,
// header and all; that content is the document's card from then on, and the
// status bar says what happened. A later save of an unchanged file writes as
// always and says only that it saved.
TEST_F(SaveBesideTest, AnotherProgramsChangeIsMergedArrowsOnly) {
  for (const ContainerKind kind :
       {ContainerKind::Raw, ContainerKind::DexDrive, ContainerKind::Vgs}) {
    SCOPED_TRACE(FactsOf(kind).Name);
    const CardBytes card = MakeMcCard(kBlock, 3);
    const QString path = Open(kind, card);
    Edit(1);

    const CardBytes theirs = WithAnotherSave(card, 41);
    QByteArray header = NoteHeader(kind, theirs);
    if (kind == ContainerKind::DexDrive) header.replace(0x40 + 256 * 9, 6, "theirs");
    OtherProgramWrites(path, header + ToBytes(theirs));

    shell_.Status.clear();
    ASSERT_EQ(SaveResult::Saved, SavePaint(*state_, shell_));
    const CardBytes expected = WithOurArrows(theirs);
    EXPECT_TRUE(ReadAll(path) == header + ToBytes(expected));
    EXPECT_TRUE(shell_.Questions.empty());
    EXPECT_EQ(kMergedStatus, shell_.Status);
    EXPECT_TRUE(state_->CardImage == expected);
    EXPECT_EQ(header, state_->Container.Header);
    EXPECT_FALSE(state_->Dirty);

    shell_.Status.clear();
    Edit(2);
    ASSERT_EQ(SaveResult::Saved, SavePaint(*state_, shell_));
    EXPECT_TRUE(ReadAll(path) == header + ToBytes(WithOurArrows(theirs)));
    EXPECT_EQ(QStringLiteral("「card.%1」に保存しました。").arg(FactsOf(kind).Extensions.front()),
              shell_.Status);
  }
}

// A clean document is no error either: the next save takes the other program's
// file as it is (the arrows being the same).
TEST_F(SaveBesideTest, AChangeUnderACleanDocumentIsTakenAsItIs) {
  const CardBytes card = MakeMcCard(kBlock, 4);
  const QString path = Open(ContainerKind::Raw, card);
  const CardBytes theirs = WithAnotherSave(card, 9);
  OtherProgramWrites(path, ToBytes(theirs));
  ASSERT_EQ(SaveResult::Saved, SavePaint(*state_, shell_));
  EXPECT_TRUE(ReadAll(path) == ToBytes(theirs));
  EXPECT_TRUE(shell_.Questions.empty());
}

// Save As onto the document's own file is compared like a plain save.
TEST_F(SaveBesideTest, SaveAsOntoTheSameFileMergesToo) {
  const CardBytes card = MakeMcCard(kBlock, 5);
  const QString path = Open(ContainerKind::Raw, card);
  Edit(3);
  const CardBytes theirs = WithAnotherSave(card, 77);
  OtherProgramWrites(path, ToBytes(theirs));
  shell_.SaveFiles = {work_.path() + "/./card.mcd"};
  CommandSaveAs(*state_, shell_);
  EXPECT_TRUE(ReadAll(path) == ToBytes(WithOurArrows(theirs)));
  EXPECT_EQ(kMergedStatus, shell_.Status);
}

// The game's own paint mode changed slots 1 and 3 in the file, the editor slots 3
// and 6: slot 1 is the file's, slot 6 the editor's, and slot 3, changed on both
// sides, is asked about (nothing written until the answer). The document's slots
// and thumbnails show what the file holds afterwards; the canvas stays.
TEST_F(SaveBesideTest, SlotsAreMergedAndAClashIsAskedAbout) {
  const struct {
    const char* name;
    Answer answer;
    bool editorsSlot3;  // else the file's; nothing written on Cancel
    int taken;
  } cases[] = {
      {"cancel", Answer::Cancel, false, 0},
      {"write the editor's", Answer::Yes, true, 1},
      {"keep the card's", Answer::No, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CardBytes card = MakeMcCard(kBlock, 8);
    const QString path = Open(ContainerKind::Raw, card, QStringLiteral("merge"));
    state_->Canvas[0] = 13;
    const Picture canvas = state_->Canvas;
    Edit(5);
    const auto editor = std::make_unique<ArrowSlots>(state_->Arrows);
    auto file = std::make_unique<ArrowSlots>();
    DecodeArrows(card, kBlock, *file);
    (*file)[1][0] ^= 1;
    (*file)[3][9] ^= 1;
    CardBytes theirs = card;
    EncodeArrows(*file, kBlock, theirs);
    OtherProgramWrites(path, ToBytes(theirs));
    shell_.Questions.clear();
    shell_.FileWhenAsked.clear();
    shell_.ThumbRepaints.clear();
    shell_.Answers = {c.answer};

    const SaveResult result = SavePaint(*state_, shell_);
    ASSERT_EQ(1u, shell_.Questions.size());
    const WordedQuestion& q = shell_.Questions[0];
    EXPECT_TRUE(q.Text.contains(QStringLiteral("矢印→(1P)は"))) << q.Text.toStdString();
    EXPECT_EQ(QStringLiteral("エディターの絵を書き込む(&E)"), q.YesText);
    EXPECT_EQ(QStringLiteral("カードの絵を残す(&K)"), q.NoText);
    EXPECT_TRUE(q.WithCancel);
    EXPECT_EQ(Answer::Cancel, q.Default);
    EXPECT_TRUE(shell_.FileWhenAsked[0] == ToBytes(theirs));
    if (c.answer == Answer::Cancel) {
      EXPECT_EQ(SaveResult::Cancelled, result);
      EXPECT_TRUE(ReadAll(path) == ToBytes(theirs));
      EXPECT_EQ(*editor, state_->Arrows);
      EXPECT_TRUE(state_->Dirty);
      continue;
    }
    ASSERT_EQ(SaveResult::Saved, result);
    ArrowSlots want = *editor;
    want[1] = (*file)[1];
    if (!c.editorsSlot3) want[3] = (*file)[3];
    EXPECT_EQ(want, state_->Arrows);
    CardBytes expected = theirs;
    EncodeArrows(want, kBlock, expected);
    EXPECT_TRUE(ReadAll(path) == ToBytes(expected));
    EXPECT_EQ(c.editorsSlot3 ? std::vector<int>{1} : (std::vector<int>{1, 3}),
              shell_.ThumbRepaints);
    EXPECT_EQ(0u, shell_.ChangedSlots);
    EXPECT_EQ(MergedStatus(c.taken), shell_.Status);
    EXPECT_EQ(canvas, state_->Canvas);
    EXPECT_FALSE(state_->Dirty);
  }
}

struct Change {
  const char* name;
  ContainerKind kind;
  // The file as the other program leaves it, from the card it had.
  std::function<QByteArray(const CardBytes&)> make;  // an empty result: the file is deleted
  const char* said;                                  // what the question says happened
};

const Change kChanges[] = {
    {"SaveMoved", ContainerKind::Raw,
     [](const CardBytes& card) {
       CardBytes moved = card;
       moved[kFrameSize * kBlock + 12] = 0;
       PutSignature(moved, 9);
       return ToBytes(moved);
     },
     "ブロック 5 からブロック 9"},
    {"SaveGone", ContainerKind::Vgs,
     [](const CardBytes& card) {
       CardBytes gone = card;
       gone[kFrameSize * kBlock + 12] = 0;
       return ContainerFile(ContainerKind::Vgs, gone);
     },
     "なくなっています"},
    {"SaveDeleted", ContainerKind::Raw,
     [](const CardBytes& card) {
       CardBytes deleted = card;
       deleted[kFrameSize * kBlock] = 0xA1;
       return ToBytes(deleted);
     },
     "削除"},
    {"SaveRenamed", ContainerKind::Raw,
     [](const CardBytes& card) {
       CardBytes renamed = card;
       renamed[kFrameSize * kBlock + 10] ^= 0x20;
       return ToBytes(renamed);
     },
     "名前"},
    {"FileCutShort", ContainerKind::Raw,
     [](const CardBytes& card) { return ToBytes(WithAnotherSave(card, 3)).left(100000); },
     "100000 バイトしか"},
    {"ContainerCutShort", ContainerKind::DexDrive,
     [](const CardBytes& card) {
       return ContainerFile(ContainerKind::DexDrive, card).left(kDexDriveHeaderSize + 5000);
     },
     "途中で切れて"},
    {"OtherContainer", ContainerKind::Raw,
     [](const CardBytes& card) { return ContainerFile(ContainerKind::Vgs, card); },
     "「ヘッダーのないカードイメージ」から「VGS 形式」"},
    {"FileDeleted", ContainerKind::Raw, [](const CardBytes&) { return QByteArray(); },
     "なくなっています"},
};

class ChangedCardTest : public SaveBesideTest, public ::testing::WithParamInterface<Change> {
 protected:
  // Opens the card, makes the edit and lets the other program change the file;
  // returns the file's path and what the other program left in it.
  std::pair<QString, QByteArray> Prepare(const QString& name) {
    const CardBytes card = MakeMcCard(kBlock, 6);
    const QString path = Open(GetParam().kind, card, name);
    Edit(4);
    const QByteArray theirs = GetParam().make(card);
    if (theirs.isEmpty()) {
      EXPECT_TRUE(QFile::remove(path));
    } else {
      OtherProgramWrites(path, theirs);
    }
    return {path, theirs};
  }

  WordedQuestion AskedOnce() const {
    EXPECT_EQ(1u, shell_.Questions.size());
    return shell_.Questions.empty() ? WordedQuestion{} : shell_.Questions.back();
  }

  // What this document's card is as a file: what Overwrite writes.
  QByteArray Ours() const { return WrapCard(state_->Container, WithOurArrows(state_->CardImage)); }
};

TEST_P(ChangedCardTest, IsAskedAboutAndNothingIsWrittenUntilTheAnswer) {
  // Cancel, the default: nothing written, a cancelled save.
  {
    const auto [path, theirs] = Prepare("cancel");
    shell_.Questions.clear();
    shell_.FileWhenAsked.clear();
    EXPECT_EQ(SaveResult::Cancelled, SavePaint(*state_, shell_));
    const WordedQuestion q = AskedOnce();
    EXPECT_EQ(QString("カードの変更"), q.Title);
    EXPECT_TRUE(q.WithCancel);
    EXPECT_EQ(Answer::Cancel, q.Default);
    EXPECT_EQ(QString("上書き保存(&O)"), q.YesText);
    EXPECT_EQ(QString("別の名前で保存(&A)"), q.NoText);
    EXPECT_TRUE(q.Text.contains(QDir::toNativeSeparators(path))) << q.Text.toStdString();
    EXPECT_TRUE(q.Text.contains(QString::fromUtf8(GetParam().said))) << q.Text.toStdString();
    EXPECT_TRUE(shell_.FileWhenAsked.front() == theirs);
    EXPECT_TRUE(ReadAll(path) == theirs);
    EXPECT_EQ(QFileInfo::exists(path), !theirs.isEmpty());
    EXPECT_TRUE(state_->Dirty);
  }
  // Overwrite: the document's whole card, as a save without the check writes it.
  {
    const auto [path, theirs] = Prepare("overwrite");
    shell_.Questions.clear();
    shell_.Answers = {Answer::Yes};
    const QByteArray ours = Ours();
    EXPECT_EQ(SaveResult::Saved, SavePaint(*state_, shell_));
    EXPECT_EQ(1u, shell_.Questions.size());
    EXPECT_TRUE(ReadAll(path) == ours);
    EXPECT_FALSE(state_->Dirty);
  }
  // Another name: the save dialog, the other program's file left alone.
  {
    const auto [path, theirs] = Prepare("another");
    shell_.Questions.clear();
    shell_.Answers = {Answer::No};
    const QString elsewhere =
        work_.filePath("elsewhere." + FactsOf(GetParam().kind).Extensions.front());
    shell_.SaveFiles = {elsewhere};
    const QByteArray ours = Ours();
    EXPECT_EQ(SaveResult::Saved, SavePaint(*state_, shell_));
    EXPECT_TRUE(ReadAll(path) == theirs);
    EXPECT_TRUE(ReadAll(elsewhere) == ours);
    EXPECT_EQ(elsewhere, state_->CurrentPath);
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedCardTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// The file's size counts as well as its card: a file cut where the card holds
// only zeros reads as the same card, yet it was changed. A document opened from
// such a short file, the file untouched since, saves as always.
TEST_F(SaveBesideTest, TheFileSizeCountsAsWellAsTheCard) {
  constexpr int kKept = kBlockSize * 8;
  CardBytes card = MakeMcCard(kBlock, 8);
  std::fill(card.begin() + kKept, card.end(), 0);
  const QString path = Open(ContainerKind::Raw, card, "zeros");
  Edit(6);
  OtherProgramWrites(path, ToBytes(card).left(kKept));
  EXPECT_EQ(SaveResult::Cancelled, SavePaint(*state_, shell_));
  ASSERT_EQ(1u, shell_.Questions.size());
  EXPECT_TRUE(shell_.Questions[0].Text.contains("65536 バイトしか"));
  EXPECT_TRUE(ReadAll(path) == ToBytes(card).left(kKept));

  LoadPaintFile(*state_, shell_, path);
  shell_.Questions.clear();
  Edit(7);
  ASSERT_EQ(SaveResult::Saved, SavePaint(*state_, shell_));
  EXPECT_TRUE(shell_.Questions.empty());
  EXPECT_TRUE(ReadAll(path) == ToBytes(WithOurArrows(card)));
}

// Cancelling the question cancels the save that the prompt's Yes asked for, and
// with it the command: the document stays, and so does the other program's file.
TEST_F(SaveBesideTest, CancelAtThePromptsSaveStopsTheCommand) {
  const CardBytes card = MakeMcCard(kBlock, 7);
  const QString path = Open(ContainerKind::Raw, card);
  Edit(5);
  CardBytes moved = card;
  moved[kFrameSize * kBlock + 12] = 0;
  PutSignature(moved, 2);
  OtherProgramWrites(path, ToBytes(moved));
  shell_.Answers = {Answer::Yes, Answer::Cancel};  // save first; then the changed card
  CommandNew(*state_, shell_);
  ASSERT_EQ(2u, shell_.Questions.size());
  EXPECT_EQ(QString("カードの変更"), shell_.Questions[1].Title);
  EXPECT_EQ(state_->CurrentPath, path) << "New went on";
  EXPECT_TRUE(state_->Dirty);
  EXPECT_TRUE(ReadAll(path) == ToBytes(moved));
}

}  // namespace
}  // namespace zantle
