/*
 * Checks the undo and redo stacks: each PushUndo snapshots the canvas, undo and redo swap it with
 * the top of the other stack and redraw, any push after an undo empties the redo stack, and past
 * kHistoryCapacity the oldest snapshot goes. ExpectConsistent ties UndoTop and RedoTop to the
 * stack sizes, -1 for an empty stack, and the shell's undo and redo flags to those tops. Snapshots
 * must keep codes without a colour row, and moving through the history must not mark the document
 * dirty or touch the arrows or thumbnails.
 */
#include "canvas/history.h"

#include <gtest/gtest.h>

#include "tests/canvas/canvas_test_helpers.h"
#include "tests/support/recording_shell.h"

namespace zantle::testing {
namespace {

class History : public ::testing::Test {
 protected:
  History() { shell_.Viewed = state_.get(); }

  // Pushes a snapshot and then changes the canvas to `next`, as an edit does.
  void Edit(const Picture& next) {
    // The snapshot comes first, so undoing brings back the canvas from before the change.
    PushUndo(*state_, shell_);
    state_->Canvas = next;
  }

  // The tops follow the stacks and the menus follow the tops.
  void ExpectConsistent() {
    EXPECT_EQ(state_->UndoTop, static_cast<int>(state_->UndoStack.size()) - 1);
    EXPECT_EQ(state_->RedoTop, static_cast<int>(state_->RedoStack.size()) - 1);
    EXPECT_EQ(shell_.UndoEnabled, state_->UndoTop >= 0);
    EXPECT_EQ(shell_.RedoEnabled, state_->RedoTop >= 0);
  }

  std::unique_ptr<AppState> state_ = MakeState();
  RecordingShell shell_;
  const Picture a_ = PictureFromText("1");
  const Picture b_ = PictureFromText("12");
  const Picture c_ = PictureFromText("123");
  const Picture d_ = PictureFromText("1234");
};

TEST_F(History, UndoAndRedoStepThroughEditsAndRedraw) {
  state_->Canvas = a_;
  Edit(b_);
  Edit(c_);
  ExpectConsistent();

  UndoCanvas(*state_, shell_);
  EXPECT_EQ(Text(state_->Canvas), Text(b_));
  EXPECT_EQ(PixelsDiff(state_->ActualSizeSurface.Pixels, Mirror(b_)), "");
  ExpectConsistent();
  UndoCanvas(*state_, shell_);
  EXPECT_EQ(Text(state_->Canvas), Text(a_));
  // a_ was the canvas before any snapshot, so nothing is left to undo.
  EXPECT_FALSE(shell_.UndoEnabled);
  ExpectConsistent();

  // A redo keeps the redo snapshots that remain.
  RedoCanvas(*state_, shell_);
  EXPECT_EQ(Text(state_->Canvas), Text(b_));
  EXPECT_TRUE(shell_.RedoEnabled);
  RedoCanvas(*state_, shell_);
  EXPECT_EQ(Text(state_->Canvas), Text(c_));
  EXPECT_FALSE(shell_.RedoEnabled);
  ExpectConsistent();
  // The view shows the canvas the last step brought back.
  ASSERT_TRUE(shell_.ViewShows);
  EXPECT_EQ(PixelsDiff(*shell_.ViewShows, Mirror(c_)), "");
}

TEST_F(History, AChangeAfterUndoDropsEveryRedoSnapshot) {
  state_->Canvas = a_;
  Edit(b_);
  Edit(c_);
  UndoCanvas(*state_, shell_);
  UndoCanvas(*state_, shell_);
  ASSERT_TRUE(shell_.RedoEnabled);
  // The push inside Edit clears the redo stack.
  Edit(d_);
  EXPECT_TRUE(state_->RedoStack.empty());
  EXPECT_FALSE(shell_.RedoEnabled);
  ExpectConsistent();
  UndoCanvas(*state_, shell_);
  EXPECT_EQ(Text(state_->Canvas), Text(a_));
}

TEST_F(History, UnnamedCodesSurviveUndoAndRedo) {
  Picture odd = c_;
  // Codes 14 and 15 have no colour row; the checks show they are kept, not turned into 0.
  odd[PixelIndex(0, 0)] = 14;
  odd[PixelIndex(5, 1)] = 15;
  odd[PixelIndex(31, 31)] = 15;
  state_->Canvas = odd;
  Edit(a_);
  UndoCanvas(*state_, shell_);
  EXPECT_EQ(Text(state_->Canvas), Text(odd));
  RedoCanvas(*state_, shell_);
  UndoCanvas(*state_, shell_);
  EXPECT_EQ(Text(state_->Canvas), Text(odd));
}

TEST_F(History, UndoAndRedoLeaveTheDocumentAlone) {
  // An arrow picture stands apart from the canvas history.
  state_->Arrows[3] = c_;
  Edit(b_);
  UndoCanvas(*state_, shell_);
  RedoCanvas(*state_, shell_);
  EXPECT_FALSE(state_->Dirty);
  EXPECT_EQ(Text(state_->Arrows[3]), Text(c_));
  EXPECT_TRUE(shell_.ThumbRepaints.empty());
}

TEST_F(History, EmptyStacksAreLeftAlone) {
  state_->Canvas = a_;
  UndoCanvas(*state_, shell_);
  RedoCanvas(*state_, shell_);
  EXPECT_EQ(Text(state_->Canvas), Text(a_));
  ExpectConsistent();
}

TEST_F(History, PastTheCapacityTheOldestSnapshotIsDropped) {
  auto numbered = [](int n) {
    Picture p{};
    // Spreads n over two cells, low byte then high byte; for n = 300, p[0] = 44 and p[1] = 1, and
    // number gives 44 | (1 << 8) = 300.
    p[0] = static_cast<ColourIndex>(n & 0xFF);
    p[1] = static_cast<ColourIndex>(n >> 8);
    return p;
  };
  auto number = [](const Picture& p) { return p[0] | (p[1] << 8); };
  // kHistoryCapacity + 1 pushes, one more than the stack holds, so snapshot 0 is dropped.
  for (int n = 0; n <= kHistoryCapacity; ++n) {
    state_->Canvas = numbered(n);
    PushUndo(*state_, shell_);
  }
  ASSERT_EQ(state_->UndoStack.size(), static_cast<std::size_t>(kHistoryCapacity));
  EXPECT_EQ(number(state_->UndoStack.front()), 1);
  EXPECT_EQ(number(state_->UndoStack.back()), kHistoryCapacity);
  ExpectConsistent();

  // A canvas that was never pushed; the undo below must move it to the redo stack.
  state_->Canvas = numbered(0xFFFF);
  UndoCanvas(*state_, shell_);
  EXPECT_EQ(number(state_->Canvas), kHistoryCapacity);
  RedoCanvas(*state_, shell_);
  EXPECT_EQ(number(state_->Canvas), 0xFFFF);
  // The stack is full again after the redo, so this push drops snapshot 1 and the front becomes 2.
  PushUndo(*state_, shell_);
  EXPECT_EQ(state_->UndoStack.size(), static_cast<std::size_t>(kHistoryCapacity));
  EXPECT_EQ(number(state_->UndoStack.front()), 2);
  ExpectConsistent();
}

}  // namespace
}  // namespace zantle::testing
