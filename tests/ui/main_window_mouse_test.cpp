// The main window driven through its real controls with QTest mouse events.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "editor/status_help.h"
#include "tests/ui/window_fixture.h"
#include "ui/canvas_view_widget.h"
#include "ui/picture_box.h"
#include "ui/shapes.h"

namespace zantle::testing {
namespace {

class MouseTest : public WindowTest {
 protected:
  void Click(const QString& name, Qt::MouseButton button = Qt::LeftButton, QPoint at = {5, 5}) {
    QTest::mouseClick(Find(name), button, {}, at);
  }
  QString Status() { return Find<QLabel>("ctlStatusPanel")->text(); }
  QPoint ToolPos(int tool) { return ClientPos(QStringLiteral("imgTool%1").arg(tool)); }
  QAction* Action(const char* name) { return Find<QAction>(name); }
};

TEST_F(MouseTest, ToolboxPressesMoveTheHighlight) {
  Click("imgTool3", Qt::RightButton);
  Click("imgTool3", Qt::MiddleButton);
  EXPECT_EQ(state->CurrentTool, 0);
  EXPECT_EQ(ClientPos("shpTool"), ToolPos(0));
  EXPECT_EQ(Status(), QStringLiteral("ここに指示が表示されます。"));

  Click("imgTool1");
  EXPECT_EQ(ClientPos("shpTool"), ToolPos(1));
  Click("imgTool10");
  EXPECT_TRUE(state->GridOn);
  EXPECT_EQ(Find("picDraw")->size(), QSize(289, 289));
  EXPECT_EQ(ClientPos("shpTool"), ToolPos(1));
  EXPECT_EQ(state->CurrentTool, 1);
  EXPECT_EQ(state->PreviousTool, 1);
  Click("imgTool10");
  EXPECT_FALSE(state->GridOn);
  EXPECT_EQ(Find("picDraw")->size(), QSize(288, 288));
  EXPECT_EQ(ClientPos("shpTool"), ToolPos(1));

  Click("imgTool2");  // nothing to undo
  EXPECT_EQ(ClientPos("shpTool"), ToolPos(1));
  EXPECT_EQ(state->CurrentTool, 1);
  EXPECT_FALSE(Action("mnuEdit_Redo")->isEnabled());
}

TEST_F(MouseTest, UndoAndRedoMenuStatesFollowTheHistory) {
  state->PenColours = {4, 0};
  Click("picDraw", Qt::LeftButton, {9 * 7 + 3, 9 * 2 + 3});  // freehand at (7, 2)
  EXPECT_EQ(state->Canvas[PixelIndex(7, 2)], 4);
  EXPECT_TRUE(Action("mnuEdit_Undo")->isEnabled());
  EXPECT_FALSE(Action("mnuEdit_Redo")->isEnabled());

  Action("mnuEdit_Undo")->trigger();
  EXPECT_EQ(state->Canvas[PixelIndex(7, 2)], 0);
  EXPECT_FALSE(Action("mnuEdit_Undo")->isEnabled());
  EXPECT_TRUE(Action("mnuEdit_Redo")->isEnabled());

  Action("mnuEdit_Redo")->trigger();
  EXPECT_EQ(state->Canvas[PixelIndex(7, 2)], 4);
  EXPECT_TRUE(Action("mnuEdit_Undo")->isEnabled());
  EXPECT_FALSE(Action("mnuEdit_Redo")->isEnabled());

  Click("imgTool2");  // the toolbox undo
  EXPECT_EQ(state->Canvas[PixelIndex(7, 2)], 0);
  EXPECT_TRUE(Action("mnuEdit_Redo")->isEnabled());
}

TEST_F(MouseTest, PalettePressesChoosePens) {
  const struct {
    QPoint at;
    Qt::MouseButton button;
    const char* swatch;
    const char* label;
    Rgb colour;
    const char* text;
  } presses[] = {
      {{2 * 16 + 5, 16 + 3}, Qt::LeftButton, "shpLeft", "lblLeft", 0xF0EC50, " 9"},
      {{1, 1}, Qt::RightButton, "shpRight", "lblRight", 0x008600, " 0"},
      {{111, 31}, Qt::RightButton, "shpRight", "lblRight", 0xE8FCC8, " 13"},
      {{16, 15}, Qt::LeftButton, "shpLeft", "lblLeft", 0x202020, " 1"},
  };
  for (const auto& p : presses) {
    QTest::mousePress(Find("picPalette"), p.button, {}, p.at);
    QTest::mouseRelease(Find("picPalette"), p.button, {}, p.at);
    EXPECT_EQ(Find<Swatch>(p.swatch)->Colour(), p.colour) << p.label << p.text;
    EXPECT_EQ(Find<QLabel>(p.label)->text(), QString::fromUtf8(p.text));
  }
  EXPECT_EQ(state->PenColours[0], 1);
  EXPECT_EQ(state->PenColours[1], 13);
  QTest::mouseClick(Find("picPalette"), Qt::MiddleButton, {}, {40, 20});
  EXPECT_EQ(Find<QLabel>("lblLeft")->text(), " 1");
  EXPECT_EQ(Find<QLabel>("lblRight")->text(), " 13");
}

TEST_F(MouseTest, ThumbnailDoubleClickGets) {
  state->Arrows[3] = PictureFromText("..7\n.7.\n7..");
  QWidget* thumb = Find("picArrow3");
  QTest::mousePress(thumb, Qt::LeftButton);
  QTest::mouseRelease(thumb, Qt::LeftButton);
  QTest::mouseDClick(thumb, Qt::LeftButton);
  QTest::mouseRelease(thumb, Qt::LeftButton);
  EXPECT_EQ(PictureToText(state->Canvas), PictureToText(state->Arrows[3]));
  EXPECT_EQ(state->UndoTop, 0);
  EXPECT_TRUE(Find("shpArrow")->isHidden());
}

TEST_F(MouseTest, ArmedPressOnOneThumbnailReleasedOverAnotherTransfersThePressedSlot) {
  for (int modeTool : {kToolGet, kToolSet}) {
    state->Arrows[2] = PictureFromText("3333");
    state->Arrows[5] = PictureFromText("5");
    state->Canvas = PictureFromText("..9");
    Click("imgTool4");
    Click(QStringLiteral("imgTool%1").arg(modeTool));
    QWidget* from = Find("picArrow2");
    QTest::mousePress(from, Qt::LeftButton, {}, {4, 4});
    EXPECT_FALSE(Find("shpArrow")->isHidden());
    EXPECT_EQ(ClientPos("shpArrow"), ClientPos("picArrow2"));
    const QPoint overFive = Find("picArrow5")->pos() - from->pos() + QPoint(4, 4);
    QTest::mouseRelease(from, Qt::LeftButton, {}, overFive);
    EXPECT_TRUE(Find("shpArrow")->isHidden());
    if (modeTool == kToolGet) {
      EXPECT_EQ(PictureToText(state->Canvas), PictureToText(PictureFromText("3333")));
    } else {
      EXPECT_EQ(PictureToText(state->Arrows[2]), PictureToText(PictureFromText("..9")));
      EXPECT_TRUE(state->Dirty);
    }
    EXPECT_EQ(PictureToText(state->Arrows[5]), PictureToText(PictureFromText("5")));
    EXPECT_EQ(state->CurrentTool, kToolFilledBox);
    EXPECT_EQ(ClientPos("shpTool"), ToolPos(kToolFilledBox));
  }
}

TEST_F(MouseTest, ThumbnailsShowTheirSlots) {
  state->Arrows[6] = PictureFromText("1e\nf9");
  window->RepaintThumb(6);
  const QImage image = Find<PictureBox>("picArrow6")->Image();
  const struct {
    int x, y;
    Rgb colour;
  } pixels[] = {{0, 0, 0x202020}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0xF0EC50}, {2, 2, 0x008600}};
  for (const auto& p : pixels) {
    EXPECT_EQ(image.pixel(p.x, p.y) & 0xFFFFFF, p.colour) << p.x << "," << p.y;
  }
}

TEST_F(MouseTest, ReadoutsFollowTheCursorCell) {
  state->Canvas[PixelIndex(5, 12)] = 14;
  state->Canvas[PixelIndex(0, 0)] = 9;
  const struct {
    int x, y;
    bool ticked;
    const char* lx;
    const char* ly;
    const char* point;
    Rgb swatch;
  } moves[] = {
      {5, 12, true, "X :  5", "Y :  12", " 14", 0x000000},
      {0, 0, false, "X :  0", "Y :  0", " 14", 0x000000},
      {0, 0, true, "X :  0", "Y :  0", " 9", 0xF0EC50},
  };
  for (const auto& m : moves) {
    Find<QCheckBox>("chkGetPoint")->setChecked(m.ticked);
    window->UpdateCursorReadout(m.x, m.y);
    EXPECT_EQ(Find<QLabel>("lblX")->text(), QString::fromUtf8(m.lx));
    EXPECT_EQ(Find<QLabel>("lblY")->text(), QString::fromUtf8(m.ly));
    EXPECT_EQ(Find<QLabel>("lblPoint")->text(), QString::fromUtf8(m.point));
    EXPECT_EQ(Find<Swatch>("shpPoint")->Colour(), m.swatch);
  }
}

class HoverTest : public MouseTest {
 protected:
  void SetUp() override {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  // Moves the pointer onto `name` at `at` and returns the status text afterwards.
  QString HoverOver(const QString& name, QPoint at) {
    window->ShowStatus(QStringLiteral("before"));
    QTest::mouseMove(Find(name), at);
    return Status();
  }
};

TEST_F(HoverTest, AreasShowTheirHelpAndControlsKeepTheStatus) {
  state->PenColours = {9, 0};
  const struct {
    const char* name;
    QPoint at;
    const char* text;
  } hovers[] = {
      {"client", {332, 150}, "ヘルプを表示するにはF1キーを押してください。"},
      {"fraToolBox", {64, 260}, "クリックでツールを選択できます。"},
      {"imgTool9", {16, 16}, "塗りつぶし: クリックした部分を塗りつぶします。"},
      {"fraPalette", {4, 52}, "ボタンクリックで色を選択できます。"},
      {"fraXY", {120, 44}, "カーソルの座標が表示されます。"},
      {"fraDraw", {6, 150}, "ボタンクリックで描画できます。"},
      {"fraLeft", {50, 45}, "9:虹色5"},
      {"fraRight", {50, 45}, "0:透明色 - 透明です。"},
      {"fraPoint", {4, 44}, "0:透明色 - 透明です。"},
      {"fraArrow", {4, 50}, "ダブルクリックでGETできます。"},
      {"lblX", {5, 5}, "before"},
      {"chkGetPoint", {30, 8}, "before"},
      {"picArrow1", {5, 5}, "before"},
      {"picPalette", {5, 5}, "before"},
      {"shpLeft", {5, 5}, "before"},
      {"fraDrawTmp", {3, 45}, "before"},
      {"picDrawTmp", {3, 3}, "before"},
      {"ctlStatus", {200, 8}, "before"},
  };
  for (const auto& h : hovers) {
    EXPECT_EQ(HoverOver(h.name, h.at), QString::fromUtf8(h.text)) << h.name;
  }
}

TEST_F(HoverTest, MovesOverTheCanvasUpdateTheReadouts) {
  state->Canvas[PixelIndex(5, 12)] = 7;
  QTest::mouseMove(Find("picDraw"), {5 * 9 + 8, 12 * 9});
  EXPECT_EQ(Find<QLabel>("lblX")->text(), "X :  5");
  EXPECT_EQ(Find<QLabel>("lblY")->text(), "Y :  12");
  EXPECT_EQ(Find<QLabel>("lblPoint")->text(), " 7");
  window->ShowStatus(QStringLiteral("before"));
  QTest::mouseMove(Find("fraPoint"), {4, 44});
  EXPECT_EQ(Status(), QStringLiteral("7:虹色3"));
}

}  // namespace
}  // namespace zantle::testing
