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

// The question of "4方向を作成" offers the four directions, the canvas slot's own
// preselected, with the four pictures each would write; the chosen one decides.
TEST_F(ArrowSets, FourDirectionsAsksWhichWayTheCanvasPoints) {
  state_->CurrentArrow = 6;  // ↑(2P)
  const auto before = std::make_unique<AppState>(*state_);
  shell_.Directions = {std::nullopt};
  EXPECT_FALSE(MakeFourDirections(*state_, shell_));
  ASSERT_EQ(shell_.DirectionQuestions.size(), 1u);
  const WordedDirectionQuestion& q = shell_.DirectionQuestions.front();
  EXPECT_EQ(q.Title, QStringLiteral("4方向を作成"));
  EXPECT_TRUE(q.Text.contains(k2PSlots + QStringLiteral("の矢印は")));
  EXPECT_EQ(q.Preselected, 2);
  EXPECT_EQ(q.YesText, QStringLiteral("作成"));
  EXPECT_EQ(q.Choices[0], QStringLiteral("← 左"));
  EXPECT_EQ(q.Choices[3], QStringLiteral("→ 右"));
  EXPECT_EQ(q.Slots[1], QStringLiteral("↓(2P)"));
  for (int c = 0; c < 4; ++c) {
    for (int d = 0; d < 4; ++d) {
      EXPECT_EQ(Text(q.Results[c][d]), Text(Transformed(state_->Canvas, TurnBetween(c, d))))
          << c << " to " << d;
    }
  }
  // Cancelled: nothing is written.
  EXPECT_EQ(state_->Arrows, before->Arrows);
  EXPECT_FALSE(state_->Dirty);
  EXPECT_TRUE(shell_.ThumbRepaints.empty());

  // The canvas points right: →(2P) takes it as a SET does and is the canvas's slot.
  shell_.Directions = {3};
  ASSERT_TRUE(MakeFourDirections(*state_, shell_));
  const WordedDirectionQuestion& shown = shell_.DirectionQuestions.back();
  for (int d = 0; d < 4; ++d)
    EXPECT_EQ(Text(state_->Arrows[4 + d]), Text(shown.Results[3][d])) << d;
  EXPECT_EQ(Text(state_->Arrows[7]), Text(state_->Canvas));
  EXPECT_EQ(state_->CurrentArrow, 7);
  EXPECT_EQ(shell_.MarkedSlot, 7);
  EXPECT_FALSE(CanvasChanged(*state_));
  for (int s = 0; s < 4; ++s) EXPECT_EQ(state_->Arrows[s], before->Arrows[s]) << s;
}

// Back to the card: the selected slot alone asks nothing, all slots ask when more
// than one slot's changes would go; SETs and the Arrow menu's writes are both
// taken back, and Dirty goes once nothing differs. The canvas stays as it is.
TEST_F(ArrowSets, RevertPutsSlotsBackToTheCard) {
  const auto saved = std::make_unique<AppState>(*state_);
  const auto expectOnCard = [&](unsigned which) {
    for (int s = 0; s < kSlots; ++s) {
      if ((which & (1u << s)) != 0) EXPECT_EQ(Text(state_->Arrows[s]), Text(saved->Arrows[s])) << s;
    }
  };

  // Nothing differs: nothing to do.
  EXPECT_FALSE(RevertAllSlots(*state_, shell_));
  EXPECT_EQ(shell_.Status, QStringLiteral("すべての矢印はカードの内容と同じです。"));

  // A SET into slot 1, then the selected slot back: no question.
  state_->CurrentArrow = 1;
  CanvasToArrow(*state_, 1);
  const Picture canvas = state_->Canvas;
  const auto beforeRevert = std::make_unique<AppState>(*state_);
  shell_.ThumbRepaints.clear();
  ASSERT_TRUE(RevertSelectedSlot(*state_, shell_));
  EXPECT_TRUE(shell_.Questions.empty());
  expectOnCard(0xFF);
  EXPECT_FALSE(state_->Dirty);
  EXPECT_EQ(shell_.ThumbRepaints, std::vector<int>{1});
  EXPECT_EQ(shell_.ChangedSlots, 0u);
  EXPECT_EQ(shell_.Status, QStringLiteral("↓(1P)の矢印をカードの内容に戻しました。"));
  ExpectCanvasUntouched(canvas, *beforeRevert);

  // "4方向を作成" writes four slots; the selected one goes back alone, asking nothing.
  ASSERT_TRUE(MakeFourDirections(*state_, shell_));
  ASSERT_EQ(SlotsDifferingFromCard(*state_), 0x0Fu);
  ASSERT_TRUE(RevertSelectedSlot(*state_, shell_));
  EXPECT_TRUE(shell_.Questions.empty());
  EXPECT_EQ(SlotsDifferingFromCard(*state_), 0x0Du);
  EXPECT_TRUE(state_->Dirty);

  // All slots: three would go, so it asks; declined, nothing changes.
  shell_.Answers = {Answer::No};
  const auto declined = std::make_unique<AppState>(*state_);
  EXPECT_FALSE(RevertAllSlots(*state_, shell_));
  ASSERT_EQ(shell_.Questions.size(), 1u);
  EXPECT_EQ(shell_.Questions[0].Default, Answer::No);
  EXPECT_EQ(shell_.Questions[0].YesText, QStringLiteral("戻す"));
  EXPECT_TRUE(shell_.Questions[0].Text.startsWith(QStringLiteral("←(1P)・↑(1P)・→(1P)の矢印")));
  EXPECT_EQ(state_->Arrows, declined->Arrows);

  shell_.Answers = {Answer::Yes};
  shell_.ThumbRepaints.clear();
  ASSERT_TRUE(RevertAllSlots(*state_, shell_));
  expectOnCard(0xFF);
  EXPECT_EQ(shell_.ThumbRepaints, (std::vector<int>{0, 2, 3}));
  EXPECT_FALSE(state_->Dirty);
  EXPECT_EQ(state_->Canvas, canvas);

  // One slot differing: all slots back without a question.
  CanvasToArrow(*state_, 5);
  ASSERT_TRUE(RevertAllSlots(*state_, shell_));
  EXPECT_EQ(shell_.Questions.size(), 2u);
  expectOnCard(0xFF);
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
    const WordedQuestion& q = shell_.Questions.front();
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
