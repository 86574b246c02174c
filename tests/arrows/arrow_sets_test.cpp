#include "arrows/arrow_sets.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "arrows/arrow_slots.h"
#include "canvas/canvas_changes.h"
#include "canvas/canvas_view.h"
#include "canvas/history.h"
#include "canvas/transforms.h"
#include "core/card_image.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_shell.h"

namespace zantle::testing {
namespace {

std::string Text(const Picture& p) {
  return PictureToText(p).toStdString();
}

using Transform = void (*)(AppState&, Shell&);

// `picture` after the editor's canvas transform (none: unchanged).
Picture Transformed(const Picture& picture, Transform transform) {
  if (transform == nullptr) return picture;
  auto state = MakeState();
  RecordingShell shell;
  state->Canvas = picture;
  transform(*state, shell);
  return state->Canvas;
}

// The turn that takes an arrow pointing like `from` to `to`, by direction index
// (0 ←, 1 ↓, 2 ↑, 3 →): a quarter turn left takes ← to ↓, ↓ to →, → to ↑ and ↑ to
// ←; two of them take ← to → and ↓ to ↑; three are a quarter turn right.
Transform TurnBetween(int from, int to) {
  static const Transform kTurns[4][4] = {
      // to:   ←           ↓           ↑            →
      /* ← */ {nullptr, RotateLeft, RotateRight, Rotate180},
      /* ↓ */ {RotateRight, nullptr, Rotate180, RotateLeft},
      /* ↑ */ {RotateLeft, Rotate180, nullptr, RotateRight},
      /* → */ {Rotate180, RotateRight, RotateLeft, nullptr},
  };
  return kTurns[from][to];
}

Picture RandomPicture(std::mt19937& rng) {
  Picture p{};
  std::uniform_int_distribution<int> code(0, 15);
  for (auto& c : p) c = static_cast<ColourIndex>(code(rng));
  return p;
}

class ArrowSets : public ::testing::Test {
 protected:
  ArrowSets() {
    std::mt19937 rng(8);
    for (Picture& slot : state_->Arrows) slot = RandomPicture(rng);
    state_->CardImage = MakeCard(kSaveBlock);
    EncodeArrows(*state_, kSaveBlock);
    state_->Canvas = RandomPicture(rng);
    RedrawCanvas(*state_, shell_);
    PushUndo(*state_, shell_);  // some history, which must stay as it is
    state_->Canvas[0] = 3;
    RedrawCanvas(*state_, shell_);
    shell_.ThumbRepaints.clear();
  }

  // Canvas, surface and history are as the fixture left them.
  void ExpectCanvasUntouched(const Picture& canvas, const AppState& before) {
    EXPECT_EQ(Text(state_->Canvas), Text(canvas));
    EXPECT_EQ(state_->ActualSizeSurface.Pixels, before.ActualSizeSurface.Pixels);
    EXPECT_EQ(state_->UndoStack, before.UndoStack);
    EXPECT_EQ(state_->RedoStack, before.RedoStack);
    EXPECT_EQ(state_->CurrentArrow, before.CurrentArrow);
  }

  // One repaint of the slot marks after the slots were written, with what they show
  // now, and the confirmation in the status bar.
  void ExpectSlotMarksAndStatus(int callsBefore, const QString& status) {
    EXPECT_EQ(shell_.SlotMarkCalls, callsBefore + 1);
    EXPECT_EQ(shell_.MarkedSlot, state_->CurrentArrow);
    EXPECT_EQ(shell_.ChangedSlots, SlotsDifferingFromCard(*state_));
    EXPECT_EQ(shell_.Status, status);
  }

  static constexpr int kSaveBlock = 7;
  static inline const QString k1PSlots = QStringLiteral("←(1P)・↓(1P)・↑(1P)・→(1P)");
  static inline const QString k2PSlots = QStringLiteral("←(2P)・↓(2P)・↑(2P)・→(2P)");

  std::unique_ptr<AppState> state_ = MakeState();
  RecordingShell shell_;
};

// Every slot as the source: its player's four slots take the canvas turned by the
// canvas rotations, the other player's slots stay, and only the canvas's own
// player's thumbnails are repainted.
TEST_F(ArrowSets, FourDirectionsFromEachSlot) {
  for (int source = 0; source < kSlots; ++source) {
    SCOPED_TRACE(source);
    state_->CurrentArrow = source;
    state_->Canvas[source] ^= 1;        // drawing that no slot has
    EncodeArrows(*state_, kSaveBlock);  // saved: no slot differs from the card
    state_->Dirty = false;
    shell_.ThumbRepaints.clear();
    const auto before = std::make_unique<AppState>(*state_);
    const int first = source < 4 ? 0 : 4;

    ASSERT_TRUE(CanvasChanged(*state_));
    const int calls = shell_.SlotMarkCalls;
    ASSERT_TRUE(MakeFourDirections(*state_, shell_));
    EXPECT_FALSE(CanvasChanged(*state_));  // its own slot has it now, as after a SET

    for (int slot = 0; slot < kSlots; ++slot) {
      SCOPED_TRACE(slot);
      const Picture want = slot / 4 == source / 4
                               ? Transformed(state_->Canvas, TurnBetween(source % 4, slot % 4))
                               : before->Arrows[slot];
      EXPECT_EQ(Text(state_->Arrows[slot]), Text(want));
    }
    EXPECT_EQ(shell_.ThumbRepaints, (std::vector<int>{first, first + 1, first + 2, first + 3}));
    ExpectSlotMarksAndStatus(
        calls, QStringLiteral("%1の矢印を作成しました。").arg(first == 0 ? k1PSlots : k2PSlots));
    EXPECT_EQ(shell_.ChangedSlots, 0xFu << first);
    EXPECT_TRUE(state_->Dirty);
    ExpectCanvasUntouched(before->Canvas, *before);
  }
}

// The direction rules seen on a picture: a mark at the middle of the edge an arrow
// points to ends on the edge of each slot's direction.
TEST_F(ArrowSets, TheTipEndsWhereEachSlotPoints) {
  struct Case {
    int source;
    Cell tip;
  };
  const Case cases[] = {{0, {0, 15}}, {1, {15, 31}}, {6, {15, 0}}, {7, {31, 15}}};
  // Where the tip lies for each direction: ← column 0, ↓ row 31, ↑ row 0, → column 31.
  const auto onEdge = [](int direction, int x, int y) {
    return (direction == 0 && x == 0) || (direction == 1 && y == 31) ||
           (direction == 2 && y == 0) || (direction == 3 && x == 31);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    state_->Canvas = Picture{};
    state_->Canvas[PixelIndex(c.tip.x, c.tip.y)] = 5;
    state_->CurrentArrow = c.source;
    ASSERT_TRUE(MakeFourDirections(*state_, shell_));
    const int first = c.source < 4 ? 0 : 4;
    for (int d = 0; d < 4; ++d) {
      const Picture& slot = state_->Arrows[first + d];
      int x = -1, y = -1;
      for (int i = 0; i < kPixels; ++i) {
        if (slot[i] == 5) x = i % kSide, y = i / kSide;
      }
      EXPECT_TRUE(onEdge(d, x, y)) << "direction " << d << ": tip at " << x << "," << y;
    }
  }
}

TEST_F(ArrowSets, TheQuestionNamesTheSlotsAndTheAction) {
  struct Case {
    const char* name;
    bool (*run)(AppState&, Shell&);
    int currentArrow;
    QString title;
    QString overwritten;
    QString yes;
  };
  const Case cases[] = {
      {"four directions, 1P", MakeFourDirections, 2, QStringLiteral("4方向を作成"),
       QStringLiteral("←(1P)・↓(1P)・↑(1P)・→(1P)の矢印は上書き"), QStringLiteral("作成")},
      {"four directions, 2P", MakeFourDirections, 4, QStringLiteral("4方向を作成"),
       QStringLiteral("←(2P)・↓(2P)・↑(2P)・→(2P)の矢印は上書き"), QStringLiteral("作成")},
      {"1P to 2P", [](AppState& s, Shell& sh) { return CopyPlayerArrows(s, sh, 0); }, 0,
       QStringLiteral("1Pの矢印を2Pにコピー"),
       QStringLiteral("←(2P)・↓(2P)・↑(2P)・→(2P)の矢印は上書き"), QStringLiteral("コピー")},
      {"2P to 1P", [](AppState& s, Shell& sh) { return CopyPlayerArrows(s, sh, 4); }, 0,
       QStringLiteral("2Pの矢印を1Pにコピー"),
       QStringLiteral("←(1P)・↓(1P)・↑(1P)・→(1P)の矢印は上書き"), QStringLiteral("コピー")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell_.Questions.clear();
    state_->CurrentArrow = c.currentArrow;
    shell_.Answers = {Answer::No};
    const auto before = std::make_unique<AppState>(*state_);
    state_->Dirty = false;
    shell_.ThumbRepaints.clear();
    const int calls = shell_.SlotMarkCalls;
    shell_.Status.clear();

    EXPECT_FALSE(c.run(*state_, shell_));
    EXPECT_EQ(shell_.SlotMarkCalls, calls);
    EXPECT_TRUE(shell_.Status.isEmpty());

    ASSERT_EQ(shell_.Questions.size(), 1u);
    const Question& q = shell_.Questions.front();
    EXPECT_EQ(q.Title, c.title);
    EXPECT_TRUE(q.Text.contains(c.overwritten)) << q.Text.toStdString();
    EXPECT_EQ(q.YesText, c.yes);
    EXPECT_EQ(q.NoText, QStringLiteral("キャンセル"));
    EXPECT_EQ(q.Default, Answer::Yes);
    EXPECT_FALSE(q.WithCancel);
    // Declined: nothing is written.
    EXPECT_EQ(state_->Arrows, before->Arrows);
    EXPECT_FALSE(state_->Dirty);
    EXPECT_TRUE(shell_.ThumbRepaints.empty());
    ExpectCanvasUntouched(before->Canvas, *before);
  }
}

TEST_F(ArrowSets, CopiesOnePlayersArrowsToTheOther) {
  for (int from : {0, 4}) {
    SCOPED_TRACE(from);
    const int to = 4 - from;
    state_->Dirty = false;
    shell_.ThumbRepaints.clear();
    // The two sets differ before the copy (the second round copies back the first's).
    state_->Arrows[from + 2][7] = state_->Arrows[to + 2][7] ^ 1;
    EncodeArrows(*state_, kSaveBlock);
    const auto before = std::make_unique<AppState>(*state_);

    const bool canvasChanged = CanvasChanged(*state_);
    const int calls = shell_.SlotMarkCalls;
    ASSERT_TRUE(CopyPlayerArrows(*state_, shell_, from));
    EXPECT_EQ(CanvasChanged(*state_), canvasChanged);

    for (int d = 0; d < 4; ++d) {
      EXPECT_EQ(Text(state_->Arrows[to + d]), Text(before->Arrows[from + d])) << d;
      EXPECT_EQ(Text(state_->Arrows[from + d]), Text(before->Arrows[from + d])) << d;
    }
    EXPECT_EQ(shell_.ThumbRepaints, (std::vector<int>{to, to + 1, to + 2, to + 3}));
    ExpectSlotMarksAndStatus(
        calls, QStringLiteral("%1の矢印を%2にコピーしました。")
                   .arg(from == 0 ? k1PSlots : k2PSlots, from == 0 ? k2PSlots : k1PSlots));
    unsigned overwritten = 0;  // the slots that took a different picture
    for (int d = 0; d < 4; ++d) {
      if (before->Arrows[to + d] != before->Arrows[from + d]) overwritten |= 1u << (to + d);
    }
    EXPECT_NE(overwritten, 0u);
    EXPECT_EQ(shell_.ChangedSlots, overwritten);
    EXPECT_TRUE(state_->Dirty);
    ExpectCanvasUntouched(before->Canvas, *before);
  }
}

}  // namespace
}  // namespace zantle::testing
