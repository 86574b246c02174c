#include "canvas/history.h"

#include <gtest/gtest.h>

#include "tests/canvas/canvas_test_helpers.h"
#include "tests/support/recording_shell.h"

namespace zantle::testing {
namespace {

class History : public ::testing::Test {
 protected:
  // Pushes a snapshot and then changes the canvas to `next`, as an edit does.
  void Edit(const Picture& next) {
    PushUndo(*state, shell);
    state->Canvas = next;
  }

  // The tops follow the stacks and the menus follow the tops.
  void ExpectConsistent() {
    EXPECT_EQ(state->UndoTop, static_cast<int>(state->UndoStack.size()) - 1);
    EXPECT_EQ(state->RedoTop, static_cast<int>(state->RedoStack.size()) - 1);
    EXPECT_EQ(shell.UndoEnabled, state->UndoTop >= 0);
    EXPECT_EQ(shell.RedoEnabled, state->RedoTop >= 0);
  }

  std::unique_ptr<AppState> state = MakeState();
  RecordingShell shell;
  const Picture a = PictureFromText("1");
  const Picture b = PictureFromText("12");
  const Picture c = PictureFromText("123");
  const Picture d = PictureFromText("1234");
};

TEST_F(History, UndoAndRedoStepThroughEditsAndRedraw) {
  state->Canvas = a;
  Edit(b);
  Edit(c);
  ExpectConsistent();

  UndoCanvas(*state, shell);
  EXPECT_EQ(Text(state->Canvas), Text(b));
  EXPECT_EQ(PixelsDiff(state->ActualSizeSurface.Pixels, Mirror(b)), "");
  ExpectConsistent();
  UndoCanvas(*state, shell);
  EXPECT_EQ(Text(state->Canvas), Text(a));
  EXPECT_FALSE(shell.UndoEnabled);
  ExpectConsistent();

  // A redo keeps the redo snapshots that remain.
  RedoCanvas(*state, shell);
  EXPECT_EQ(Text(state->Canvas), Text(b));
  EXPECT_TRUE(shell.RedoEnabled);
  RedoCanvas(*state, shell);
  EXPECT_EQ(Text(state->Canvas), Text(c));
  EXPECT_FALSE(shell.RedoEnabled);
  ExpectConsistent();
  EXPECT_EQ(shell.Refreshes, 4);
}

TEST_F(History, AChangeAfterUndoDropsEveryRedoSnapshot) {
  state->Canvas = a;
  Edit(b);
  Edit(c);
  UndoCanvas(*state, shell);
  UndoCanvas(*state, shell);
  ASSERT_TRUE(shell.RedoEnabled);
  Edit(d);
  EXPECT_TRUE(state->RedoStack.empty());
  EXPECT_FALSE(shell.RedoEnabled);
  ExpectConsistent();
  UndoCanvas(*state, shell);
  EXPECT_EQ(Text(state->Canvas), Text(a));
}

TEST_F(History, UnnamedCodesSurviveUndoAndRedo) {
  Picture odd = c;
  odd[PixelIndex(0, 0)] = 14;
  odd[PixelIndex(5, 1)] = 15;
  odd[PixelIndex(31, 31)] = 15;
  state->Canvas = odd;
  Edit(a);
  UndoCanvas(*state, shell);
  EXPECT_EQ(Text(state->Canvas), Text(odd));
  RedoCanvas(*state, shell);
  UndoCanvas(*state, shell);
  EXPECT_EQ(Text(state->Canvas), Text(odd));
}

TEST_F(History, UndoAndRedoLeaveTheDocumentAlone) {
  state->Arrows[3] = c;
  Edit(b);
  UndoCanvas(*state, shell);
  RedoCanvas(*state, shell);
  EXPECT_FALSE(state->Dirty);
  EXPECT_EQ(Text(state->Arrows[3]), Text(c));
  EXPECT_TRUE(shell.ThumbRepaints.empty());
}

TEST_F(History, EmptyStacksAreLeftAlone) {
  state->Canvas = a;
  UndoCanvas(*state, shell);
  RedoCanvas(*state, shell);
  EXPECT_EQ(Text(state->Canvas), Text(a));
  ExpectConsistent();
}

TEST_F(History, PastTheCapacityTheOldestSnapshotIsDropped) {
  auto numbered = [](int n) {
    Picture p{};
    p[0] = static_cast<ColourIndex>(n & 0xFF);
    p[1] = static_cast<ColourIndex>(n >> 8);
    return p;
  };
  auto number = [](const Picture& p) { return p[0] | (p[1] << 8); };
  for (int n = 0; n <= kHistoryCapacity; ++n) {
    state->Canvas = numbered(n);
    PushUndo(*state, shell);
  }
  ASSERT_EQ(state->UndoStack.size(), static_cast<std::size_t>(kHistoryCapacity));
  EXPECT_EQ(number(state->UndoStack.front()), 1);
  EXPECT_EQ(number(state->UndoStack.back()), kHistoryCapacity);
  ExpectConsistent();

  state->Canvas = numbered(0xFFFF);
  UndoCanvas(*state, shell);
  EXPECT_EQ(number(state->Canvas), kHistoryCapacity);
  RedoCanvas(*state, shell);
  EXPECT_EQ(number(state->Canvas), 0xFFFF);
  PushUndo(*state, shell);
  EXPECT_EQ(state->UndoStack.size(), static_cast<std::size_t>(kHistoryCapacity));
  EXPECT_EQ(number(state->UndoStack.front()), 2);
  ExpectConsistent();
}

}  // namespace
}  // namespace zantle::testing
