#include "arrows/arrow_slots.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "canvas/colour_table.h"
#include "canvas/history.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_shell.h"

namespace zantle::testing {
namespace {

const QString kPickText = QStringLiteral("対象となる矢印を一覧からクリックしてください。");

std::string Text(const Picture& p) {
  return PictureToText(p).toStdString();
}

class ArrowSlots : public ::testing::Test {
 protected:
  ArrowSlots() {
    for (int s = 0; s < kSlots; ++s) {
      Picture p{};
      p[PixelIndex(s, s)] = static_cast<ColourIndex>(s + 1);
      p[PixelIndex(31, s)] = 15;  // codes without a colour travel unchanged
      p[PixelIndex(30, s)] = 14;
      state->Arrows[s] = p;
    }
    state->Canvas = PictureFromText("cccc\nc..c\ncccc");
    arrows = state->Arrows;
    canvas = state->Canvas;
  }

  // The toolbox bookkeeping of a press on button t (done by the window layer).
  void PressTool(int t) {
    if (t == kToolGet) EnterGetMode(*state, shell);
    if (t == kToolSet) EnterSetMode(*state, shell);
    state->PreviousTool = state->CurrentTool;
    state->CurrentTool = t;
  }

  std::unique_ptr<AppState> state = MakeState();
  RecordingShell shell;
  std::array<Picture, kSlots> arrows{};
  Picture canvas{};
};

enum class Transfer { None, Get, Set };

struct Step {
  enum Kind { Tool, Press, Release, DoubleClick } kind;
  int n;
};

struct ModeCase {
  const char* name;
  int start_tool;
  std::vector<Step> steps;
  Transfer transfer;
  int slot;
  int snapshots;
  int tool_after;
};

TEST_F(ArrowSlots, ModesArmTransferAndDisarm) {
  using S = Step;
  const ModeCase cases[] = {
      {"GET, then SET, then a click makes a SET",
       3,
       {{S::Tool, 5}, {S::Tool, 8}, {S::Press, 2}, {S::Release, 2}},
       Transfer::Set,
       2,
       0,
       3},
      {"SET, then GET, then a click makes a GET",
       0,
       {{S::Tool, 8}, {S::Tool, 5}, {S::Press, 1}, {S::Release, 1}},
       Transfer::Get,
       1,
       1,
       0},
      {"GET pressed twice keeps GET as the tool",
       3,
       {{S::Tool, 5}, {S::Tool, 5}, {S::Press, 4}, {S::Release, 4}},
       Transfer::Get,
       4,
       1,
       5},
      {"GET, then a drawing tool, then a click",
       3,
       {{S::Tool, 5}, {S::Tool, 1}, {S::Press, 0}, {S::Release, 0}},
       Transfer::Get,
       0,
       1,
       5},
      {"the release transfers the slot that took the press",
       6,
       {{S::Tool, 8}, {S::Press, 2}, {S::Release, 2}},
       Transfer::Set,
       2,
       0,
       6},
      {"a double-click while SET is armed sets, then gets the slot back",
       1,
       {{S::Tool, 8}, {S::Press, 3}, {S::Release, 3}, {S::DoubleClick, 3}, {S::Release, 3}},
       Transfer::Set,
       3,
       1,
       1},
      {"a double-click with nothing armed gets", 4, {{S::DoubleClick, 6}}, Transfer::Get, 6, 1, 4},
      {"a click with nothing armed does nothing",
       4,
       {{S::Press, 2}, {S::Release, 2}},
       Transfer::None,
       -1,
       0,
       4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state = MakeState();
    state->Arrows = arrows;
    state->Canvas = canvas;
    state->CurrentTool = c.start_tool;
    shell = RecordingShell();
    bool armed_at_press = false;
    for (const Step& step : c.steps) {
      switch (step.kind) {
        case Step::Tool:
          PressTool(step.n);
          EXPECT_EQ(shell.Status, kPickText);
          break;
        case Step::Press:
          armed_at_press = state->GetMode || state->SetMode;
          ThumbPress(*state, shell, step.n);
          EXPECT_EQ(shell.PickFrame, armed_at_press ? step.n : -1);
          break;
        case Step::Release:
          ThumbRelease(*state, shell, step.n);
          EXPECT_EQ(shell.PickFrame, -1);
          break;
        case Step::DoubleClick:
          ThumbDoubleClick(*state, shell, step.n);
          break;
      }
    }
    EXPECT_FALSE(state->GetMode);
    EXPECT_FALSE(state->SetMode);
    EXPECT_EQ(state->CurrentTool, c.tool_after);
    EXPECT_EQ(static_cast<int>(state->UndoStack.size()), c.snapshots);
    EXPECT_EQ(state->Dirty, c.transfer == Transfer::Set);
    std::array<Picture, kSlots> want_arrows = arrows;
    Picture want_canvas = canvas;
    if (c.transfer == Transfer::Get) want_canvas = arrows[c.slot];
    if (c.transfer == Transfer::Set) want_arrows[c.slot] = canvas;
    EXPECT_EQ(Text(state->Canvas), Text(want_canvas));
    for (int s = 0; s < kSlots; ++s) EXPECT_EQ(Text(state->Arrows[s]), Text(want_arrows[s])) << s;
    if (c.transfer != Transfer::None) {
      EXPECT_EQ(state->CurrentArrow, c.slot);
    }
    EXPECT_EQ(shell.ThumbRepaints,
              c.transfer == Transfer::Set ? std::vector<int>{c.slot} : std::vector<int>{});
    EXPECT_EQ(shell.MarkCalls, armed_at_press ? 1 : 0);
  }
}

// SET is no history step: an undo right after it takes back the canvas change made
// before it, and the slot keeps what the SET wrote.
TEST_F(ArrowSlots, SetMarksTheDocumentAndUndoNeverTouchesASlot) {
  const Picture drawn = PictureFromText("..7\n.7\n7");
  PushUndo(*state, shell);
  state->Canvas = drawn;
  PressTool(kToolSet);
  ThumbPress(*state, shell, 5);
  ThumbRelease(*state, shell, 5);
  EXPECT_TRUE(state->Dirty);
  EXPECT_EQ(state->UndoStack.size(), 1u);

  UndoCanvas(*state, shell);
  EXPECT_EQ(Text(state->Canvas), Text(canvas));
  EXPECT_EQ(Text(state->Arrows[5]), Text(drawn));
  EXPECT_EQ(shell.ThumbRepaints, std::vector<int>{5});

  // Writing the picture a slot already holds still marks the document.
  state->Canvas = drawn;
  state->Dirty = false;
  CanvasToArrow(*state, 5);
  EXPECT_TRUE(state->Dirty);
}

TEST_F(ArrowSlots, GetShowsTheSlotAndIsOneUndoStep) {
  ThumbDoubleClick(*state, shell, 2);
  for (int i = 0; i < kPixels; ++i) {
    ASSERT_EQ(state->ActualSizeSurface.Pixels[i], DisplayColour(arrows[2][i])) << i;
  }
  ThumbDoubleClick(*state, shell, 2);  // the same picture again: still a step
  EXPECT_EQ(state->UndoStack.size(), 2u);
  UndoCanvas(*state, shell);
  UndoCanvas(*state, shell);
  EXPECT_EQ(Text(state->Canvas), Text(canvas));
  EXPECT_FALSE(state->Dirty);
}

TEST_F(ArrowSlots, DrawArrowListRepaintsEverySlotInOrder) {
  DrawArrowList(*state, shell);
  EXPECT_EQ(shell.ThumbRepaints, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace zantle::testing
