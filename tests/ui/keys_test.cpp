// The main window's keys, pressed on the shown and active window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <algorithm>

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
    window->FocusAnchor();
  }

  // A key pressed where the user's keys go: the focused control (the anchor check
  // box), which hands on what it does not take.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : window.get(), key, modifiers);
  }
  void ClickTool(int tool) {
    QTest::mouseClick(Find(QStringLiteral("imgTool%1").arg(tool)), Qt::LeftButton);
  }
  void ClickCell(int x, int y) {
    QTest::mouseClick(Find("picDraw"), Qt::LeftButton, {}, {9 * x + 4, 9 * y + 4});
  }
  QString Status() { return Find<QLabel>("ctlStatusPanel")->text(); }
  QPoint HighlightPos() { return ClientPos("shpTool"); }
  QPoint ToolPos(int tool) { return ClientPos(QStringLiteral("imgTool%1").arg(tool)); }
};

TEST_F(KeysTest, EscDisarmsGetAndSetAndAnArmedCanvasPressSaysSo) {
  const struct {
    int mode;
    int chosenWhileArmed;  // -1: none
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
    const int undoTop = state->UndoTop;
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
    state->Canvas = {};
  }

  // Nothing armed: Esc changes nothing.
  Key(Qt::Key_Escape);
  EXPECT_EQ(Status(), QStringLiteral("SETを取り消しました。"));
  EXPECT_EQ(state->CurrentTool, kToolBox);
}

TEST_F(KeysTest, EscDuringAThumbnailPressHidesThePickFrameAndTransfersNothing) {
  state->Arrows[2] = PictureFromText("3333");
  ClickTool(kToolGet);
  QWidget* thumb = Find("picArrow2");
  QTest::mousePress(thumb, Qt::LeftButton);
  EXPECT_TRUE(Find("shpArrow")->isVisible());
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Find("shpArrow")->isVisible());
  QTest::mouseRelease(thumb, Qt::LeftButton);
  EXPECT_EQ(state->Canvas, Picture{});
  EXPECT_EQ(state->CurrentTool, kToolFreehand);
}

TEST_F(KeysTest, CtrlYAndCtrlShiftZRedoAsCtrlRDoes) {
  const std::pair<Qt::Key, Qt::KeyboardModifiers> redoKeys[] = {
      {Qt::Key_Y, Qt::ControlModifier},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
      {Qt::Key_R, Qt::ControlModifier}};
  for (const auto& [key, modifiers] : redoKeys) Key(key, modifiers);  // nothing to redo
  EXPECT_EQ(state->UndoTop, -1);
  state->PenColours[0] = 7;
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
    const QString letter = QKeySequence(c.key).toString();
    SCOPED_TRACE(letter.toStdString());
    Key(c.key);
    EXPECT_EQ(state->CurrentTool, c.tool);
    EXPECT_EQ(HighlightPos(), ToolPos(c.tool));
    QWidget* button = Find(QStringLiteral("imgTool%1").arg(c.tool));
    EXPECT_TRUE(button->toolTip().endsWith(QStringLiteral(" (") + letter + QLatin1Char(')')));
    QTest::mouseMove(button, {5, 5});
    EXPECT_TRUE(Status().endsWith(QStringLiteral("（") + letter + QStringLiteral("キー）")))
        << Status().toStdString();
  }
  // G: the grid, a one-shot button; the tool stays.
  Key(Qt::Key_L);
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
    EXPECT_EQ(std::count(state->Canvas.begin(), state->Canvas.end(), 7), 1);
    EXPECT_EQ(state->UndoTop, ++undoTop);
  }
  EXPECT_EQ(QApplication::focusWidget(), Find<QCheckBox>("chkGetPoint"));
  EXPECT_EQ(Find<QAction>("mnuEdit_MoveLeft")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Left));
}

}  // namespace
}  // namespace zantle::testing
