/*
 * Drives GET and SET between the canvas and the eight arrow slots through thumbnail presses,
 * releases, double-clicks and tool presses. A recording shell captures what each step shows. Each
 * slot holds a distinct marked picture and the canvas is a small drawing, so any transfer can be
 * seen by comparing pictures. The tests cover arming and disarming, undo and Dirty bookkeeping,
 * slot-versus-card comparison, and Esc handling of an armed mode.
 */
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

// The prompt each tool press must leave in the status bar.
const QString kPickText = QStringLiteral("対象となる矢印を一覧からクリックしてください。");

std::string Text(const Picture& p) {
  return PictureToText(p).toStdString();
}

// Each slot s gets code s+1 at (s, s) plus codes 15 and 14 in columns 31 and 30 of row s, so the
// eight pictures all differ and differ from the canvas.
class ArrowSlots : public ::testing::Test {
 protected:
  ArrowSlots() {
    for (int s = 0; s < kSlots; ++s) {
      Picture p{};
      p[PixelIndex(s, s)] = static_cast<ColourIndex>(s + 1);
      p[PixelIndex(31, s)] = 15;  // codes without a colour travel unchanged
      p[PixelIndex(30, s)] = 14;
      state_->Arrows[s] = p;
    }
    state_->Canvas = PictureFromText("cccc\nc..c\ncccc");
    arrows_ = state_->Arrows;
    canvas_ = state_->Canvas;
  }

  // The toolbox bookkeeping of a press on button t (done by the window layer).
  void PressTool(int t) {
    if (t == kToolGet) EnterGetMode(*state_, shell_);
    if (t == kToolSet) EnterSetMode(*state_, shell_);
    // PreviousTool takes the tool in use before the press; CancelArmedMode later hands it back.
    state_->PreviousTool = state_->CurrentTool;
    state_->CurrentTool = t;
  }

  std::unique_ptr<AppState> state_ = MakeState();
  RecordingShell shell_;
  std::array<Picture, kSlots> arrows_{};
  Picture canvas_{};
};

// The one transfer a case expects to have happened.
enum class Transfer { None, Get, Set };

struct Step {
  // For Tool steps n is the tool number; for the others it is the thumbnail slot.
  enum Kind { Tool, Press, Release, DoubleClick } kind;
  int n;
};

struct ModeCase {
  const char* name;
  int startTool;
  std::vector<Step> steps;
  Transfer transfer;
  // slot is -1 when no transfer is expected, snapshots is the undo stack size at the end, and
  // toolAfter is the tool selected once the mode ends.
  int slot;
  int snapshots;
  int toolAfter;
};

// In these cases tool 5 arms GET and 8 arms SET, as the expected transfers show. Take the
// double-click case: the SET writes the canvas into slot 3 and disarms. The double-click then GETs
// slot 3, pushing one snapshot and leaving the canvas as it was.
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
    // Every case starts from a fresh state and shell. Viewed must be set after the reset, since
    // the old state is gone.
    state_ = MakeState();
    state_->Arrows = arrows_;
    state_->Canvas = canvas_;
    state_->CurrentTool = c.startTool;
    shell_ = RecordingShell();
    shell_.Viewed = state_.get();
    bool armedAtPress = false;
    for (const Step& step : c.steps) {
      switch (step.kind) {
        case Step::Tool:
          PressTool(step.n);
          EXPECT_EQ(shell_.Status, kPickText);
          break;
        case Step::Press:
          // This is read before the press, because the release disarms the mode.
          armedAtPress = state_->GetMode || state_->SetMode;
          ThumbPress(*state_, shell_, step.n);
          EXPECT_EQ(shell_.PickFrame, armedAtPress ? step.n : -1);
          break;
        case Step::Release:
          ThumbRelease(*state_, shell_, step.n);
          EXPECT_EQ(shell_.PickFrame, -1);
          break;
        case Step::DoubleClick:
          ThumbDoubleClick(*state_, shell_, step.n);
          break;
      }
    }
    EXPECT_FALSE(state_->GetMode);
    EXPECT_FALSE(state_->SetMode);
    EXPECT_EQ(state_->CurrentTool, c.toolAfter);
    EXPECT_EQ(static_cast<int>(state_->UndoStack.size()), c.snapshots);
    // Only a SET marks the document; a GET changes only the canvas.
    EXPECT_EQ(state_->Dirty, c.transfer == Transfer::Set);
    std::array<Picture, kSlots> wantArrows = arrows_;
    Picture wantCanvas = canvas_;
    if (c.transfer == Transfer::Get) wantCanvas = arrows_[c.slot];
    if (c.transfer == Transfer::Set) wantArrows[c.slot] = canvas_;
    EXPECT_EQ(Text(state_->Canvas), Text(wantCanvas));
    for (int s = 0; s < kSlots; ++s) EXPECT_EQ(Text(state_->Arrows[s]), Text(wantArrows[s])) << s;
    if (c.transfer != Transfer::None) {
      EXPECT_EQ(state_->CurrentArrow, c.slot);
    }
    EXPECT_EQ(shell_.ThumbRepaints,
              c.transfer == Transfer::Set ? std::vector<int>{c.slot} : std::vector<int>{});
    // Ending GET or SET puts the highlight on the tool in use; otherwise it stays.
    EXPECT_EQ(shell_.HighlightedTool, armedAtPress ? c.toolAfter : -1);
  }
}

// SET is no history step: an undo right after it takes back the canvas change made
// before it, and the slot keeps what the SET wrote.
TEST_F(ArrowSlots, SetMarksTheDocumentAndUndoNeverTouchesASlot) {
  const Picture drawn = PictureFromText("..7\n.7\n7");
  // This snapshot holds canvas_, so the undo below has that to return to.
  PushUndo(*state_, shell_);
  state_->Canvas = drawn;
  PressTool(kToolSet);
  ThumbPress(*state_, shell_, 5);
  ThumbRelease(*state_, shell_, 5);
  EXPECT_TRUE(state_->Dirty);
  // The stack still has just the one snapshot: the SET added none.
  EXPECT_EQ(state_->UndoStack.size(), 1u);

  UndoCanvas(*state_, shell_);
  EXPECT_EQ(Text(state_->Canvas), Text(canvas_));
  EXPECT_EQ(Text(state_->Arrows[5]), Text(drawn));
  // Only the SET repainted a thumbnail; the undo repaints none.
  EXPECT_EQ(shell_.ThumbRepaints, std::vector<int>{5});

  // Writing the picture a slot already holds still marks the document.
  state_->Canvas = drawn;
  state_->Dirty = false;
  CanvasToArrow(*state_, 5);
  EXPECT_TRUE(state_->Dirty);
}

TEST_F(ArrowSlots, GetShowsTheSlotAndIsOneUndoStep) {
  ThumbDoubleClick(*state_, shell_, 2);
  for (int i = 0; i < kPixels; ++i) {
    // The actual-size surface shows the slot's codes through the colour table.
    ASSERT_EQ(state_->ActualSizeSurface.Pixels[i], DisplayColour(arrows_[2][i])) << i;
  }
  ThumbDoubleClick(*state_, shell_, 2);  // the same picture again: still a step
  EXPECT_EQ(state_->UndoStack.size(), 2u);
  UndoCanvas(*state_, shell_);
  UndoCanvas(*state_, shell_);
  EXPECT_EQ(Text(state_->Canvas), Text(canvas_));
  // Neither GET nor undo marks the document.
  EXPECT_FALSE(state_->Dirty);
}

TEST_F(ArrowSlots, DrawArrowListRepaintsEverySlotInOrder) {
  DrawArrowList(*state_, shell_);
  EXPECT_EQ(shell_.ThumbRepaints, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace zantle::testing

namespace zantle::testing {
namespace {

// A slot differs from the card by any pixel, codes 14 and 15 included; a card
// without the paint save has nothing to differ from.
TEST(SlotsDifferingFromCard, ComparesEachSlotWithTheCardsPicture) {
  auto state = MakeState();
  state->CardImage = MakeCard(7);
  // Slots are loaded from save block 7 of the card, so they start equal to it.
  DecodeArrows(*state, 7);
  EXPECT_EQ(SlotsDifferingFromCard(*state), 0u);
  // XOR with 0x0F changes only the low four bits of pixel (31, 31), which is enough to count.
  state->Arrows[2][PixelIndex(31, 31)] ^= 0x0F;
  state->Arrows[7][PixelIndex(0, 0)] = state->Arrows[7][PixelIndex(0, 0)] == 15 ? 14 : 15;
  // The expected mask 0x84 has bits 2 and 7 set.
  EXPECT_EQ(SlotsDifferingFromCard(*state), (1u << 2) | (1u << 7));

  RecordingShell shell;
  state->CurrentArrow = 4;
  DrawArrowList(*state, shell);
  EXPECT_EQ(shell.MarkedSlot, 4);
  // The list repaint reports the selected slot and the same mask of changed slots.
  EXPECT_EQ(shell.ChangedSlots, (1u << 2) | (1u << 7));

  state->CardImage[kFrameSize * 7 + 12] ^= 1;  // the save's name no longer matches
  EXPECT_EQ(SlotsDifferingFromCard(*state), 0u);
}

}  // namespace
}  // namespace zantle::testing

namespace zantle::testing {
namespace {

// Esc gives back the tool before the mode; a drawing tool chosen meanwhile stays;
// a mode button pressed twice gives freehand. Nothing armed: nothing happens.
TEST(CancelArmedMode, DisarmsAndGivesBackADrawingTool) {
  const struct {
    bool get;
    int current;
    int previous;
    // after is the tool expected once the mode is cancelled. In the last row the mode button was
    // pressed twice, so PreviousTool is SET itself and freehand is given instead.
    int after;
  } cases[] = {
      {true, kToolGet, kToolCircle, kToolCircle},
      {false, kToolSet, kToolFill, kToolFill},
      {true, kToolLine, kToolGet, kToolLine},
      {false, kToolSet, kToolSet, kToolFreehand},
  };
  for (const auto& c : cases) {
    auto state = MakeState();
    RecordingShell shell;
    (c.get ? state->GetMode : state->SetMode) = true;
    state->CurrentTool = c.current;
    state->PreviousTool = c.previous;
    // A frame is set on slot 3 so its clearing can be seen.
    shell.PickFrame = 3;
    shell.Viewed = state.get();
    CancelArmedMode(*state, shell);
    EXPECT_FALSE(state->GetMode || state->SetMode);
    EXPECT_EQ(state->CurrentTool, c.after);
    EXPECT_EQ(state->PreviousTool, c.previous);
    EXPECT_EQ(shell.PickFrame, -1);
    EXPECT_EQ(shell.HighlightedTool, c.after);
    EXPECT_EQ(shell.Status, c.get ? "GETを取り消しました。" : "SETを取り消しました。");

    RecordingShell unarmed;
    unarmed.Viewed = state.get();
    // The state is disarmed by now, so a second Esc must show nothing.
    CancelArmedMode(*state, unarmed);
    EXPECT_EQ(unarmed.HighlightedTool, -1);
    EXPECT_TRUE(unarmed.Status.isEmpty());
  }
}

}  // namespace
}  // namespace zantle::testing
