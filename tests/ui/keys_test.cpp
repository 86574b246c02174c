// The main window's keys, pressed on the shown and active window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <algorithm>

#include "canvas/colour_table.h"
#include "tests/ui/window_fixture.h"
#include "ui/shapes.h"

namespace zantle::testing {
namespace {

class KeysTest : public WindowTest {
 protected:
  void SetUp() override {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Key clicks go to the focused widget, so the window must be active before the anchor takes
    // the focus.
    window->FocusAnchor();
  }

  // A key pressed where the user's keys go: the focused control (the anchor check
  // box), which hands on what it does not take.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focused = QApplication::focusWidget();
    // With nothing focused the key goes to the window itself.
    QTest::keyClick(focused ? focused : window.get(), key, modifiers);
  }
  void ClickTool(int tool) {
    QTest::mouseClick(Find(QStringLiteral("imgTool%1").arg(tool)), Qt::LeftButton);
  }
  void ClickCell(int x, int y) {
    // Each canvas cell is 9 logical pixels wide, so 9x+4 is the middle of cell (x, y); cell (4, 4)
    // is clicked at (40, 40).
    QTest::mouseClick(Find("picDraw"), Qt::LeftButton, {}, {9 * x + 4, 9 * y + 4});
  }
  QString Status() { return Find<QLabel>("ctlStatusPanel")->text(); }
  // When a tool is current, its highlight frame sits at that tool button's position, so comparing
  // the two positions shows which tool is current.
  QPoint HighlightPos() { return ClientPos("shpTool"); }
  QPoint ToolPos(int tool) { return ClientPos(QStringLiteral("imgTool%1").arg(tool)); }
};

TEST_F(KeysTest, EscDisarmsGetAndSetAndAnArmedCanvasPressSaysSo) {
  const struct {
    int mode;
    int chosenWhileArmed;  // -1: none
    // The tool expected after Esc: GET armed from the line leaves the line; choosing the box while
    // SET is armed leaves the box.
    int toolAfter;
    const char* pressText;
    const char* escText;
  } cases[] = {
      {kToolGet, -1, kToolLine,
       "GETの途中です。矢印一覧をクリックするか、Escキーで取り消してください。",
       "GETを取り消しました。"},
      {kToolSet, kToolBox, kToolBox,
       "SETの途中です。矢印一覧をクリックするか、Escキーで取り消してください。",
       "SETを取り消しました。"},
  };
  for (const auto& c : cases) {
    ClickTool(kToolLine);
    ClickTool(c.mode);
    if (c.chosenWhileArmed >= 0) ClickTool(c.chosenWhileArmed);
    // A canvas press while a mode is armed must neither draw nor push an undo step.
    const int undoTop = state->UndoTop;
    // Pen colour 7 makes the draw after Esc visible, because the cell changes from 0 to 7.
    state->PenColours[0] = 7;
    ClickCell(4, 4);
    EXPECT_EQ(state->Canvas[PixelIndex(4, 4)], 0) << c.escText;
    EXPECT_EQ(state->UndoTop, undoTop);
    EXPECT_EQ(Status(), QString::fromUtf8(c.pressText));

    Key(Qt::Key_Escape);
    EXPECT_FALSE(state->GetMode || state->SetMode);
    EXPECT_EQ(state->CurrentTool, c.toolAfter);
    EXPECT_EQ(HighlightPos(), ToolPos(c.toolAfter));
    EXPECT_EQ(Status(), QString::fromUtf8(c.escText));

    ClickCell(4, 4);  // draws again
    EXPECT_EQ(state->Canvas[PixelIndex(4, 4)], 7) << c.escText;
    // The canvas is cleared so the next case starts blank.
    state->Canvas = {};
  }

  // Nothing armed: Esc changes nothing.
  Key(Qt::Key_Escape);
  // The status still reads as the last case left it, and the tool is still the box, so Esc with
  // nothing armed changed neither.
  EXPECT_EQ(Status(), QStringLiteral("SETを取り消しました。"));
  EXPECT_EQ(state->CurrentTool, kToolBox);
}

TEST_F(KeysTest, EscDuringAThumbnailPressHidesThePickFrameAndTransfersNothing) {
  state->Arrows[2] = PictureFromText("3333");
  ClickTool(kToolGet);
  QWidget* thumb = Find("picArrow2");
  QTest::mousePress(thumb, Qt::LeftButton);
  // Pressing a thumbnail in GET mode shows the pick frame; Esc must hide it before the release.
  EXPECT_TRUE(Find("shpArrow")->isVisible());
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Find("shpArrow")->isVisible());
  QTest::mouseRelease(thumb, Qt::LeftButton);
  // The release after Esc copies nothing onto the canvas.
  EXPECT_EQ(state->Canvas, Picture{});
  EXPECT_EQ(state->CurrentTool, kToolFreehand);
}

TEST_F(KeysTest, CtrlYAndCtrlShiftZRedoAsCtrlRDoes) {
  const std::pair<Qt::Key, Qt::KeyboardModifiers> redoKeys[] = {
      {Qt::Key_Y, Qt::ControlModifier},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
      {Qt::Key_R, Qt::ControlModifier}};
  // With nothing to redo, each chord leaves the undo stack empty (UndoTop -1).
  for (const auto& [key, modifiers] : redoKeys) Key(key, modifiers);  // nothing to redo
  EXPECT_EQ(state->UndoTop, -1);
  state->PenColours[0] = 7;
  // Each round draws one cell, undoes it with Ctrl+Z and redoes it with the chord, which must
  // empty the redo stack again.
  for (const auto& [key, modifiers] : redoKeys) {
    SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
    ClickCell(2, 2);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state->Canvas[PixelIndex(2, 2)], 0);
    Key(key, modifiers);
    EXPECT_EQ(state->Canvas[PixelIndex(2, 2)], 7);
    EXPECT_EQ(state->RedoTop, -1);
    state->Canvas = {};
  }
  // None of the chords closes the window.
  EXPECT_TRUE(window->isVisible());
}

// Each letter chooses its toolbox button as a left-button press on it would; the
// tooltip and the status help name the letter.
TEST_F(KeysTest, ALetterChoosesEachDrawingToolAndTheGrid) {
  const struct {
    Qt::Key key;
    int tool;
  } cases[] = {{Qt::Key_L, kToolLine},         {Qt::Key_R, kToolBox},
               {Qt::Key_F, kToolFilledBox},    {Qt::Key_C, kToolCircle},
               {Qt::Key_D, kToolFilledCircle}, {Qt::Key_B, kToolFill},
               {Qt::Key_P, kToolFreehand}};
  for (const auto& c : cases) {
    // For example Qt::Key_L gives "L"; the tooltip must end " (L)" and the status help must end
    // "（Lキー）" with full-width brackets.
    const QString letter = QKeySequence(c.key).toString();
    SCOPED_TRACE(letter.toStdString());
    Key(c.key);
    EXPECT_EQ(state->CurrentTool, c.tool);
    EXPECT_EQ(HighlightPos(), ToolPos(c.tool));
    QWidget* button = Find(QStringLiteral("imgTool%1").arg(c.tool));
    EXPECT_TRUE(button->toolTip().endsWith(QStringLiteral(" (") + letter + QLatin1Char(')')));
    // Hovering the button puts its help into the status panel.
    QTest::mouseMove(button, {5, 5});
    EXPECT_TRUE(Status().endsWith(QStringLiteral("（") + letter + QStringLiteral("キー）")))
        << Status().toStdString();
  }
  // G: the grid, a one-shot button; the tool stays.
  Key(Qt::Key_L);
  // G switches the grid on and a second G switches it off, while the line stays current.
  Key(Qt::Key_G);
  EXPECT_TRUE(state->GridOn);
  EXPECT_EQ(state->CurrentTool, kToolLine);
  EXPECT_EQ(HighlightPos(), ToolPos(kToolLine));
  Key(Qt::Key_G);
  EXPECT_FALSE(state->GridOn);

  // While GET is armed a letter chooses the tool and the mode stays armed, as a
  // press on the button does.
  ClickTool(kToolGet);
  Key(Qt::Key_R);
  EXPECT_TRUE(state->GetMode);
  EXPECT_EQ(state->CurrentTool, kToolBox);

  // The other buttons have no letter.
  for (int tool : {kToolUndo, kToolGet, kToolSet, kToolPreview, kToolRotateLeft, kToolRotate180,
                   kToolRotateRight}) {
    EXPECT_FALSE(Find(QStringLiteral("imgTool%1").arg(tool))->toolTip().contains(QLatin1Char('(')))
        << tool;
  }
}

TEST_F(KeysTest, XSwapsTheLeftAndRightPens) {
  state->PenColours = {9, 13};
  Key(Qt::Key_X);
  // The swap pushes no undo step, and each label shows its pen's code after a leading space.
  EXPECT_EQ(state->PenColours, (std::array<ColourIndex, 2>{13, 9}));
  EXPECT_EQ(Find<Swatch>("shpLeft")->Colour(), 0xE8FCC8u);
  EXPECT_EQ(Find<QLabel>("lblLeft")->text(), " 13");
  EXPECT_EQ(Find<Swatch>("shpRight")->Colour(), 0xF0EC50u);
  EXPECT_EQ(Find<QLabel>("lblRight")->text(), " 9");
  EXPECT_EQ(Status(), QStringLiteral("左右のボタンの色を入れ替えました。"));
  EXPECT_TRUE(window->isVisible()) << "X alone is not Exit";
  EXPECT_EQ(state->UndoTop, -1);
}

// Shift and an arrow key shift the canvas one dot, one undo step each, and the
// focus stays on the anchor check box.
TEST_F(KeysTest, ShiftAndAnArrowKeyShiftTheCanvas) {
  // Code 7 is placed at cell (0, 0) only.
  state->Canvas = PictureFromText("7");
  const struct {
    Qt::Key key;
    Cell at;
  } steps[] = {{Qt::Key_Right, {1, 0}},
               {Qt::Key_Down, {1, 1}},
               {Qt::Key_Left, {0, 1}},
               {Qt::Key_Up, {0, 0}},
               {Qt::Key_Left, {31, 0}}};
  int undoTop = state->UndoTop;
  for (const auto& s : steps) {
    Key(s.key, Qt::ShiftModifier);
    EXPECT_EQ(state->Canvas[PixelIndex(s.at.x, s.at.y)], 7) << s.at.x << "," << s.at.y;
    // Exactly one 7 remains after each shift, so no shift copies or drops the dot.
    EXPECT_EQ(std::count(state->Canvas.begin(), state->Canvas.end(), 7), 1);
    EXPECT_EQ(state->UndoTop, ++undoTop);
  }
  EXPECT_EQ(QApplication::focusWidget(), Find<QCheckBox>("chkGetPoint"));
  EXPECT_EQ(Find<QAction>("mnuEdit_MoveLeft")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Left));
}

// Ctrl with a digit GETs that slot, Alt with it SETs the canvas there, as a click
// in the mode would; the Arrow menu shows the keys.
TEST_F(KeysTest, CtrlAndAltWithADigitGetAndSetThatSlot) {
  for (int slot = 0; slot < kSlots; ++slot)
    state->Arrows[slot][0] = static_cast<ColourIndex>(slot + 5);
  const auto digit = [](int slot) { return static_cast<Qt::Key>(Qt::Key_1 + slot); };
  Key(digit(6), Qt::ControlModifier);
  EXPECT_EQ(state->Canvas[0], 11);
  EXPECT_EQ(state->CurrentArrow, 6);
  // The GET is one undo step and leaves the document unchanged.
  EXPECT_EQ(state->UndoTop, 0);
  EXPECT_FALSE(state->Dirty);
  state->Canvas[1] = 3;
  // Alt+2 SETs the canvas into slot 1, which then holds the 11 at pixel 0 and the 3 at pixel 1,
  // and the document becomes dirty.
  Key(digit(1), Qt::AltModifier);
  EXPECT_EQ(state->Arrows[1][1], 3);
  EXPECT_EQ(state->Arrows[1][0], 11);
  EXPECT_TRUE(state->Dirty);
  EXPECT_EQ(Status(), QStringLiteral("矢印「↓(1P)」にSETしました。"));
  // An armed mode ends as its thumbnail click would end it.
  ClickTool(kToolBox);
  ClickTool(kToolSet);
  // Ctrl+1 with SET armed ends SET and GETs slot 0 (code 5); the box chosen before SET stays
  // current.
  Key(digit(0), Qt::ControlModifier);
  EXPECT_FALSE(state->SetMode);
  EXPECT_EQ(state->CurrentTool, kToolBox);
  EXPECT_EQ(state->Canvas[0], 5);
  for (int slot = 0; slot < kSlots; ++slot) {
    EXPECT_EQ(Find<QAction>(QStringLiteral("mnuArrow_Get%1").arg(slot + 1))->shortcut(),
              QKeySequence(Qt::CTRL | digit(slot)));
    EXPECT_EQ(Find<QAction>(QStringLiteral("mnuArrow_Set%1").arg(slot + 1))->shortcut(),
              QKeySequence(Qt::ALT | digit(slot)));
  }
}

TEST_F(KeysTest, BracketsStepThePensRoundTheFourteenCodes) {
  // ] and [ step the left pen up and down and wrap modulo 14 (12 → 13 → 0 → 13); with Ctrl they
  // step the right pen (1 → 0 → 13 → 0).
  state->PenColours = {12, 1};
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::array<ColourIndex, 2> pens;
  } steps[] = {{Qt::Key_BracketRight, {}, {13, 1}},
               {Qt::Key_BracketRight, {}, {0, 1}},
               {Qt::Key_BracketLeft, {}, {13, 1}},
               {Qt::Key_BracketLeft, Qt::ControlModifier, {13, 0}},
               {Qt::Key_BracketLeft, Qt::ControlModifier, {13, 13}},
               {Qt::Key_BracketRight, Qt::ControlModifier, {13, 0}}};
  for (const auto& step : steps) {
    Key(step.key, step.modifiers);
    EXPECT_EQ(state->PenColours, step.pens);
  }
  EXPECT_EQ(Find<QLabel>("lblLeft")->text(), " 13");
  EXPECT_EQ(Find<QLabel>("lblRight")->text(), " 0");
}

// Esc during a drag takes the shape back; Shift at the release keeps it straight.
TEST_F(KeysTest, EscCancelsADragAndShiftKeepsALineStraight) {
  auto* view = Find("picDraw");
  const auto at = [](int x, int y) { return QPoint(9 * x + 4, 9 * y + 4); };
  Key(Qt::Key_L);
  QTest::mousePress(view, Qt::LeftButton, {}, at(2, 2));
  QTest::mouseMove(view, at(20, 9));
  // Esc during the drag cancels the line, so the release draws nothing, pushes no undo step and
  // leaves Undo disabled.
  Key(Qt::Key_Escape);
  QTest::mouseRelease(view, Qt::LeftButton, {}, at(20, 9));
  EXPECT_EQ(PictureToText(state->Canvas), PictureToText(Picture{}));
  EXPECT_EQ(state->UndoTop, -1);
  EXPECT_FALSE(Find<QAction>("mnuEdit_Undo")->isEnabled());

  QTest::mousePress(view, Qt::LeftButton, {}, at(2, 2));
  QTest::mouseMove(view, at(20, 5));
  // Shift held at the release makes the line from (2, 2) towards (20, 5) horizontal, row 2 from
  // column 2 to column 20.
  QTest::mouseRelease(view, Qt::LeftButton, Qt::ShiftModifier, at(20, 5));
  for (int x = 2; x <= 20; ++x) EXPECT_EQ(state->Canvas[PixelIndex(x, 2)], 1) << x;
  EXPECT_EQ(state->UndoTop, 0);
}

// S chooses the selection; the arrow keys move what it holds, Delete empties it.
TEST_F(KeysTest, SArrowKeysEnterAndDeleteWorkTheSelection) {
  // A 2x2 block of 7 at the top-left corner.
  state->Canvas = PictureFromText("77\n77");
  auto* view = Find("picDraw");
  Key(Qt::Key_S);
  EXPECT_EQ(state->CurrentTool, kToolSelect);
  EXPECT_TRUE(Find<QAction>("mnuEdit_Select")->isChecked());
  // While the selection is chosen, the toolbox highlight frame is hidden.
  EXPECT_FALSE(Find("shpTool")->isVisible());
  QTest::mousePress(view, Qt::LeftButton, {}, {4, 4});
  QTest::mouseMove(view, {9 + 4, 9 + 4});
  // Dragging from cell (0, 0) to cell (1, 1) selects the block.
  QTest::mouseRelease(view, Qt::LeftButton, {}, {9 + 4, 9 + 4});
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  // Right and Down move the block one cell each way, and Return commits it as one undo step,
  // leaving the block at (1, 1) to (2, 2).
  EXPECT_EQ(PictureToText(state->Canvas), PictureToText(PictureFromText(".\n.77\n.77")));
  EXPECT_EQ(state->UndoTop, 0);
  QTest::mousePress(view, Qt::LeftButton, {}, {9 + 4, 9 + 4});
  // Selecting cells (1, 1) to (1, 2) and pressing Delete clears them, so only column 2 keeps its
  // 7s.
  QTest::mouseRelease(view, Qt::LeftButton, {}, {9 + 4, 2 * 9 + 4});
  Key(Qt::Key_Delete);
  EXPECT_EQ(PictureToText(state->Canvas), PictureToText(PictureFromText(".\n..7\n..7")));
  // Choosing another tool ends the selection, unchecks the menu item and shows the frame again.
  Key(Qt::Key_P);
  EXPECT_FALSE(state->Selection.Active);
  EXPECT_FALSE(Find<QAction>("mnuEdit_Select")->isChecked());
  EXPECT_TRUE(Find("shpTool")->isVisible());
}

// Tab goes from the check box through the toolbox row by row, the palette and the
// slots; Space or Enter on what has the focus acts as a left click on it.
TEST_F(KeysTest, TabReachesEveryControlAndSpaceOrEnterActsOnIt) {
  const auto next = [this] {
    Key(Qt::Key_Tab);
    return QApplication::focusWidget()->objectName();
  };
  // The tab order follows the toolbox row by row, so the tool numbers are not in sequence.
  const QStringList toolOrder = {"imgTool0",  "imgTool1",  "imgTool9", "imgTool3", "imgTool4",
                                 "imgTool10", "imgTool6",  "imgTool7", "imgTool2", "imgTool12",
                                 "imgTool13", "imgTool14", "imgTool5", "imgTool8", "imgTool11"};
  for (const QString& name : toolOrder) {
    ASSERT_EQ(next(), name);
    // Space on imgTool3 chooses it, which the check below shows to be the box.
    if (name == "imgTool3") Key(Qt::Key_Space);
  }
  EXPECT_EQ(state->CurrentTool, kToolBox);
  ASSERT_EQ(next(), "picPalette");
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  // Two Rights and a Down move the palette cursor to swatch (2, 1), and Return gives that swatch's
  // code to the left pen.
  Key(Qt::Key_Return);
  EXPECT_EQ(state->PenColours[0], PaletteSwatchCode(2, 1));
  EXPECT_EQ(state->Selection.Active, false) << "the arrow keys stayed with the palette";
  // Slot 3 is given code 9 so that the later Enter on it shows up on the canvas.
  state->Arrows[3][0] = 9;
  for (int slot = 0; slot < kSlots; ++slot)
    ASSERT_EQ(next(), QStringLiteral("picArrow%1").arg(slot));
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  // Four Shift+Tabs back from the last slot land on picArrow3.
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "picArrow3");
  // Enter on the focused slot GETs it, as a left click would.
  Key(Qt::Key_Enter);
  EXPECT_EQ(state->Canvas[0], 9);
  EXPECT_EQ(state->CurrentArrow, 3);
}

}  // namespace
}  // namespace zantle::testing
