// The open card followed while another program changes it: read again when no slot
// has unsaved changes (the canvas and its history stay), left to the save's merge
// otherwise, reopened as Open does when the file no longer holds the paint save or
// cannot be read, and a deleted file makes the next save ask where.
#include "editor/card_follow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "arrows/arrow_slots.h"
#include "canvas/history.h"
#include "editor/document_store.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_shell.h"

namespace zantle::testing {
namespace {

constexpr int kBlock = 4;

// What the other program did to the file.
enum class Change { Slot2, NoPaintSave, Directory, Deleted };

// The unsaved work when the file changes.
enum class Work { None, Drawing, Set };  // Set: also a SET into slot 5

struct Case {
  const char* name;
  Change change;
  Work work;
  CardFollowed outcome;
  const char* said;  // in the status bar, or in the message box when reopened
};

const Case kCases[] = {
    {"drawing, a slot changed", Change::Slot2, Work::Drawing, CardFollowed::ReadAgain,
     "を変更したため、読み込み直しました。"},
    {"a SET, a slot changed", Change::Slot2, Work::Set, CardFollowed::LeftToSave,
     "保存時に矢印ごとにまとめます。"},
    {"a SET, the paint save gone", Change::NoPaintSave, Work::Set, CardFollowed::LeftToSave,
     "保存時に確認します。"},
    {"drawing, the paint save gone", Change::NoPaintSave, Work::Drawing, CardFollowed::LeftToSave,
     "保存時に確認します。"},
    {"nothing, the paint save gone", Change::NoPaintSave, Work::None, CardFollowed::Reopened,
     "ペイントデータが見つかりませんでした。"},
    {"nothing, no longer readable", Change::Directory, Work::None, CardFollowed::Reopened,
     "を読み込めませんでした。"},
    {"a SET, deleted", Change::Deleted, Work::Set, CardFollowed::Gone, "が削除か移動されました。"},
};

TEST(CardFollow, EachChangeIsFollowedAsOpeningAndSavingWould) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    DataDir data;
    QTemporaryDir work;
    auto state = MakeState();
    RecordingShell shell;
    ASSERT_TRUE(StartUp(*state, shell, data.Path(), QString()));
    const QString path = work.filePath(QStringLiteral("card.mcr"));
    const CardBytes card = MakeCard(kBlock, 3);
    ASSERT_TRUE(WriteAll(path, ToBytes(card)));
    LoadPaintFile(*state, shell, path);
    ASSERT_EQ(path, state->CurrentPath);

    // Some history, and maybe drawing and a SET.
    state->Canvas[7] = 9;
    PushUndo(*state, shell);
    if (c.work == Work::None) state->Canvas = state->CanvasBaseline;
    if (c.work != Work::None) state->Canvas[8] = 10;
    if (c.work == Work::Set) {
      state->Arrows[5] = state->Canvas;
      state->Dirty = true;
    }
    EXPECT_EQ(CardFollowed::Nothing, FollowCardFile(*state, shell));  // its own file as read

    auto theirs = std::make_unique<CardBytes>(card);
    auto onDisk = std::make_unique<ArrowSlots>();
    DecodeArrows(card, kBlock, *onDisk);
    (*onDisk)[2][100] ^= 3;
    EncodeArrows(*onDisk, kBlock, *theirs);
    switch (c.change) {
      case Change::Slot2:
        ASSERT_TRUE(WriteAll(path, ToBytes(*theirs)));
        break;
      case Change::NoPaintSave:
        (*theirs)[kFrameSize * kBlock + 12] = 0;
        ASSERT_TRUE(WriteAll(path, ToBytes(*theirs)));
        break;
      case Change::Directory:
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir().mkdir(path));
        break;
      case Change::Deleted:
        ASSERT_TRUE(QFile::remove(path));
        break;
    }
    const auto before = std::make_unique<AppState>(*state);
    shell.ThumbRepaints.clear();
    shell.Messages.clear();
    shell.Status.clear();

    ASSERT_EQ(c.outcome, FollowCardFile(*state, shell));
    const QString said = c.outcome == CardFollowed::Reopened && !shell.Messages.empty()
                             ? shell.Messages.back().Text
                             : shell.Status;
    EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << said.toStdString();

    switch (c.outcome) {
      case CardFollowed::ReadAgain:
        EXPECT_EQ(*onDisk, state->Arrows);
        EXPECT_TRUE(state->CardImage == *theirs);
        EXPECT_EQ(before->Canvas, state->Canvas);
        EXPECT_EQ(before->UndoStack, state->UndoStack);
        EXPECT_EQ(8u, shell.ThumbRepaints.size());
        EXPECT_EQ(0u, shell.ChangedSlots);
        EXPECT_FALSE(state->Dirty);
        // Read once: the file is the document's own again.
        EXPECT_EQ(CardFollowed::Nothing, FollowCardFile(*state, shell));
        break;
      case CardFollowed::LeftToSave:
        EXPECT_EQ(before->Arrows, state->Arrows);
        EXPECT_TRUE(before->CardImage == state->CardImage);
        EXPECT_EQ(c.work == Work::Set, state->Dirty);
        EXPECT_TRUE(shell.Messages.empty());
        break;
      case CardFollowed::Reopened:
        ASSERT_EQ(1u, shell.Messages.size());
        if (c.change == Change::Directory) {
          // Nothing changed, as after a failed Open.
          EXPECT_EQ(before->Arrows, state->Arrows);
          EXPECT_EQ(path, state->CurrentPath);
        }
        break;
      case CardFollowed::Gone:
        EXPECT_TRUE(state->CurrentPath.isEmpty());
        EXPECT_EQ(before->Arrows, state->Arrows);
        // The next save asks where, proposing the former name.
        shell.SaveFiles = {std::nullopt};
        EXPECT_EQ(SaveResult::Cancelled, SavePaint(*state, shell));
        ASSERT_EQ(1u, shell.SaveRequests.size());
        EXPECT_EQ(path, shell.SaveRequests[0].SuggestedPath);
        break;
      case CardFollowed::Nothing:
        break;
    }
  }
}

}  // namespace
}  // namespace zantle::testing
