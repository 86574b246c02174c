// The main window's keys, pressed on the shown and active window.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>

#include "tests/ui/window_fixture.h"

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

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.get(), key, modifiers);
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

}  // namespace
}  // namespace zantle::testing
