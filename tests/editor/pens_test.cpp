/*
 * Checks the eyedropper and the pen swap against a RecordingShell. Each case looks at the two pen
 * colours, which pen indices the shell was told to show, and the status text. It also checks that
 * picking never touches the canvas, its surface, the undo history or an armed GET.
 */
#include "editor/pens.h"

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"
#include "tests/support/recording_shell.h"

namespace zantle::testing {
namespace {

// The canvas the eyedropper reads: code 9 at (0, 0), 0 at (1, 0), 13 at (2, 0),
// 14 at (3, 0) and 15 at (4, 0).
constexpr const char* kCodes = "90def";

// Pens start as {1, 0}. Codes 0, 9 and 13 are taken into the pressed button's pen, while 14 and 15
// are refused with a status naming that button. The middle button and a cell at x 32, past the
// five codes, change nothing and leave the status empty.
TEST(PickPenColour, TakesTheCodeUnderThePointerIntoThatButtonsPen) {
  const struct {
    const char* name;
    Cell cell;
    unsigned button;
    std::array<ColourIndex, 2> pens;  // afterwards; they start as 1 and 0
    std::vector<int> shown;
    const char* status;
  } cases[] = {
      {"left", {0, 0}, kLeftButton, {9, 0}, {0}, "左ボタンの色を取得しました: 9:虹色5"},
      {"right", {2, 0}, kRightButton, {1, 13}, {1}, "右ボタンの色を取得しました: 13:虹色9"},
      {"left takes transparent",
       {1, 0},
       kLeftButton,
       {0, 0},
       {0},
       "左ボタンの色を取得しました: 0:透明色 - 透明です。"},
      {"code 14",
       {3, 0},
       kLeftButton,
       {1, 0},
       {},
       "この点の色番号 14 はペンには使えません。左ボタンの色はそのままです。"},
      {"code 15",
       {4, 0},
       kRightButton,
       {1, 0},
       {},
       "この点の色番号 15 はペンには使えません。右ボタンの色はそのままです。"},
      {"middle button", {0, 0}, kMiddleButton, {1, 0}, {}, ""},
      {"outside", {32, 0}, kLeftButton, {1, 0}, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = MakeState();
    RecordingShell shell;
    state->Canvas = PictureFromText(kCodes);
    // GET is armed so the test can show that picking a colour leaves it armed.
    state->GetMode = true;
    const Picture before = state->Canvas;
    const Surface surface = state->ActualSizeSurface;

    // The return value is true exactly when a pen was shown, so refused and ignored picks return
    // false.
    EXPECT_EQ(PickPenColour(*state, shell, c.cell, c.button), !c.shown.empty());
    EXPECT_EQ(state->PenColours, c.pens);
    EXPECT_EQ(shell.PenShows, c.shown);
    EXPECT_EQ(shell.Status, QString::fromUtf8(c.status));
    // Nothing drawn, no history step, the armed GET left alone.
    EXPECT_EQ(state->Canvas, before);
    EXPECT_EQ(state->ActualSizeSurface.Pixels, surface.Pixels);
    EXPECT_EQ(state->UndoTop, -1);
    EXPECT_EQ(shell.Refreshes, 0);
    EXPECT_TRUE(state->GetMode);
  }
}

// One swap turns {9, 3} into {3, 9} and shows both pens, left first; a second swap restores the
// pens and still adds no undo step.
TEST(SwapPens, ExchangesTheLeftAndRightPens) {
  auto state = MakeState();
  RecordingShell shell;
  state->PenColours = {9, 3};
  SwapPens(*state, shell);
  EXPECT_EQ(state->PenColours, (std::array<ColourIndex, 2>{3, 9}));
  EXPECT_EQ(shell.PenShows, (std::vector<int>{0, 1}));
  EXPECT_EQ(shell.Status, QStringLiteral("左右のボタンの色を入れ替えました。"));
  SwapPens(*state, shell);
  EXPECT_EQ(state->PenColours, (std::array<ColourIndex, 2>{9, 3}));
  EXPECT_EQ(state->UndoTop, -1);
}

}  // namespace
}  // namespace zantle::testing
