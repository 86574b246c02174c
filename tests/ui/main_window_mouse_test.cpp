// The main window driven through its real controls with QTest mouse events.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <algorithm>

#include "editor/status_help.h"
#include "tests/ui/window_fixture.h"
#include "ui/canvas_view_widget.h"
#include "ui/picture_box.h"
#include "ui/shapes.h"

namespace zantle::testing {
namespace {

// Helpers for the fixture's window. Click presses and releases inside a named widget, at (5, 5) by
// default. Status reads the status panel, and ToolPos gives a tool button's client position, where
// the shpTool highlight must stand when that tool is selected.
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
  // Right and middle presses on a tool button select nothing: the tool stays 0, the highlight
  // stays on button 0 and the status keeps its start text.
  Click("imgTool3", Qt::RightButton);
  Click("imgTool3", Qt::MiddleButton);
  EXPECT_EQ(state->CurrentTool, 0);
  EXPECT_EQ(ClientPos("shpTool"), ToolPos(0));
  EXPECT_EQ(Status(), QStringLiteral("ここに指示が表示されます。"));

  Click("imgTool1");
  EXPECT_EQ(ClientPos("shpTool"), ToolPos(1));
  // The grid button toggles the grid and grows the canvas widget from 288 to 289 pixels square,
  // but it does not become the current tool: current and previous tool both remain 1 and the
  // highlight does not move.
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

  // With an empty history the undo button leaves tool 1 selected, and Redo stays disabled.
  Click("imgTool2");  // nothing to undo
  EXPECT_EQ(ClientPos("shpTool"), ToolPos(1));
  EXPECT_EQ(state->CurrentTool, 1);
  EXPECT_FALSE(Action("mnuEdit_Redo")->isEnabled());
}

// A real double click: press, release, double-click event, release.
void DoubleClick(QWidget* widget, QPoint at = {5, 5}) {
  QTest::mousePress(widget, Qt::LeftButton, {}, at);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
  QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

TEST_F(MouseTest, ADoubleClickOnAToolboxButtonActsOnce) {
  DoubleClick(Find("imgTool10"));
  EXPECT_TRUE(state->GridOn) << "the grid was switched twice";

  // A dot at the top-right cell (31, 0) turned left once reaches (0, 0); a second turn would carry
  // it on to (0, 31). UndoTop is -1 for an empty history, so 0 here means exactly one step.
  state->Canvas[PixelIndex(31, 0)] = 7;
  DoubleClick(Find("imgTool12"));  // a quarter turn left: top right to top left
  EXPECT_EQ(state->Canvas[PixelIndex(0, 0)], 7) << "turned more than once";
  EXPECT_EQ(state->UndoTop, 0);

  // The shift adds a second step, and the double-clicked undo must remove only that one: the dot
  // is back at (0, 0), UndoTop is back at 0, and freehand is left selected.
  Find<QAction>("mnuEdit_MoveRight")->trigger();
  DoubleClick(Find("imgTool2"));
  EXPECT_EQ(state->Canvas[PixelIndex(0, 0)], 7) << "undid more than the shift";
  EXPECT_EQ(state->UndoTop, 0);
  EXPECT_EQ(state->CurrentTool, kToolFreehand);
  EXPECT_EQ(ClientPos("shpTool"), ToolPos(kToolFreehand));
}

// The tool table: each button's tooltip, and what a press on it does. `drag`
// rows then drag with the left pen (code 1) over the canvas from cell (1, 1) to
// (3, 3) and list cells the gesture must leave at 1 and at 0. Before the press
// the canvas holds a freehand dot of code 1 at (31, 0), one undo step.
TEST(ToolboxTest, EachButtonDoesWhatItsToolTipSays) {
  struct Cells {
    std::vector<Cell> set;    // code 1 afterwards
    std::vector<Cell> clear;  // code 0 afterwards
  };
  const struct {
    int tool;
    const char* tip;
    bool drag;
    Cells cells;
  } cases[] = {
      {0, "自由描画 (P)", true, {{{1, 1}, {2, 2}, {3, 3}, {31, 0}}, {{3, 1}, {1, 3}}}},  // joined
      {1, "直線 (L)", true, {{{1, 1}, {2, 2}, {3, 3}}, {{3, 1}, {1, 3}}}},
      {2, "元に戻す", true, {{{1, 1}, {2, 2}, {3, 3}}, {{31, 0}, {3, 1}}}},  // undone; freehand
      {3, "矩形 (R)", true, {{{1, 1}, {3, 1}, {1, 3}, {3, 3}}, {{2, 2}}}},
      {4, "矩形(塗りつぶし) (F)", true, {{{1, 1}, {2, 2}, {3, 3}, {1, 3}}, {{4, 4}}}},
      {5, "編集矢印選択", true, {{{31, 0}}, {{1, 1}, {3, 3}}}},  // GET armed: no drawing
      {6, "円 (C)", true, {{{3, 1}, {1, 3}}, {{1, 1}}}},         // radius 2 around (1, 1)
      {7, "円(塗りつぶし) (D)", true, {{{3, 1}, {1, 3}, {1, 1}}, {}}},
      {8, "指定の矢印に書き込む", true, {{{31, 0}}, {{1, 1}, {3, 3}}}},  // SET armed
      {9, "塗りつぶし (B)", true, {{{1, 1}, {30, 30}, {0, 31}}, {}}},
      {10, "グリッド表示／非表示 (G)", false, {{{31, 0}}, {}}},
      {11, "プレビュー", false, {{{31, 0}}, {}}},
      {12, "左90°回転", false, {{{0, 0}}, {{31, 0}}}},
      {13, "180°回転", false, {{{0, 31}}, {{31, 0}}}},
      {14, "右90°回転", false, {{{31, 31}}, {{31, 0}}}},
  };
  // Every case gets a fresh state, window and scripted dialogs, so no tool choice, grid or history
  // carries over from the case before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    auto state = MakeState();
    RecordingShell script;
    MainWindow window(*state, std::make_unique<ScriptedDialogs>(script));
    window.show();
    QWidget* view = window.findChild<QWidget*>(QStringLiteral("picDraw"));
    QWidget* button = window.findChild<QWidget*>(QStringLiteral("imgTool%1").arg(c.tool));
    ASSERT_TRUE(view && button);
    // Canvas cells are 9 pixels wide and the point 4 pixels in is the cell's middle; for example,
    // cell (31, 0) is pixel (283, 4).
    const auto centre = [](Cell cell) { return QPoint(9 * cell.x + 4, 9 * cell.y + 4); };
    QTest::mouseClick(view, Qt::LeftButton, {}, centre({31, 0}));

    EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.tip));
    QTest::mouseClick(button, Qt::LeftButton, {}, {5, 5});
    if (c.drag) {
      QTest::mousePress(view, Qt::LeftButton, {}, centre({1, 1}));
      QTest::mouseMove(view, centre({3, 3}));
      QTest::mouseRelease(view, Qt::LeftButton, {}, centre({3, 3}));
    }
    for (Cell cell : c.cells.set) {
      EXPECT_EQ(state->Canvas[PixelIndex(cell.x, cell.y)], 1) << cell.x << "," << cell.y;
    }
    for (Cell cell : c.cells.clear) {
      EXPECT_EQ(state->Canvas[PixelIndex(cell.x, cell.y)], 0) << cell.x << "," << cell.y;
    }
    // Only the GET and SET buttons arm their modes and only button 10 switches the grid on, so
    // every other case must leave all three off.
    EXPECT_EQ(state->GetMode, c.tool == kToolGet);
    EXPECT_EQ(state->SetMode, c.tool == kToolSet);
    EXPECT_EQ(state->GridOn, c.tool == 10);
    // Drawing tools 0 to 9 stay selected after use, except undo (2). The undo button and buttons
    // 10 to 14 act at once and leave freehand selected; after case 12, for example, CurrentTool is
    // kToolFreehand.
    const bool kept = c.tool != 2 && c.tool < 10;
    EXPECT_EQ(state->CurrentTool, kept ? c.tool : kToolFreehand);
    EXPECT_EQ(window.isVisible(), c.tool != 11) << "the preview hides the window";
    // Windows the press opened, such as the preview of case 11, are closed so that none outlives
    // its case.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w != &window && w->isVisible()) w->close();
    }
  }
}

// A press and a single move far away, as a fast mouse reports them: freehand paints
// the cells the line tool paints for the same drag, in one undo step.
TEST_F(MouseTest, AFastFreehandDragPaintsTheWholeLine) {
  const auto centre = [](Cell cell) { return QPoint(9 * cell.x + 4, 9 * cell.y + 4); };
  const auto drag = [&](Cell from, Cell to) {
    QTest::mousePress(Find("picDraw"), Qt::LeftButton, {}, centre(from));
    QTest::mouseMove(Find("picDraw"), centre(to));
    QTest::mouseRelease(Find("picDraw"), Qt::LeftButton, {}, centre(to));
  };
  state->PenColours = {6, 0};
  drag({2, 3}, {20, 14});
  const Picture freehand = state->Canvas;
  // From (2, 3) to (20, 14) the drag runs 18 cells across and 11 down, so the line covers max(18,
  // 11) + 1 = 19 cells. Only one move arrives, so the cells in between must be filled in, all in
  // one step.
  EXPECT_EQ(kPixels - std::count(freehand.begin(), freehand.end(), 0), 19);
  EXPECT_EQ(state->UndoTop, 0);

  // Undo empties the canvas again, so the same drag with the line tool starts from the same state
  // and can be compared cell by cell.
  Action("mnuEdit_Undo")->trigger();
  Click("imgTool1");
  drag({2, 3}, {20, 14});
  EXPECT_EQ(PictureToText(freehand), PictureToText(state->Canvas));
}

// Ctrl and a press on the canvas with either button: that button's pen takes the
// code under the pointer and its swatch shows it; nothing is drawn, no undo step.
TEST_F(MouseTest, CtrlClickTakesThePenFromTheCanvas) {
  // In the text form each row is a line and each character a hex code, with '.' empty: code 9 sits
  // at (2, 0) and code d, which is 13, at (4, 2).
  state->Canvas = PictureFromText("..9\n\n....d");
  const Picture before = state->Canvas;
  const auto centre = [](Cell cell) { return QPoint(9 * cell.x + 4, 9 * cell.y + 4); };
  QTest::mouseClick(Find("picDraw"), Qt::LeftButton, Qt::ControlModifier, centre({2, 0}));
  QTest::mouseClick(Find("picDraw"), Qt::RightButton, Qt::ControlModifier, centre({4, 2}));
  EXPECT_EQ(state->PenColours, (std::array<ColourIndex, 2>{9, 13}));
  EXPECT_EQ(Find<Swatch>("shpLeft")->Colour(), 0xF0EC50u);
  EXPECT_EQ(Find<QLabel>("lblLeft")->text(), " 9");
  EXPECT_EQ(Find<Swatch>("shpRight")->Colour(), 0xE8FCC8u);
  EXPECT_EQ(Find<QLabel>("lblRight")->text(), " 13");
  EXPECT_EQ(Status(), QStringLiteral("右ボタンの色を取得しました: 13:虹色9"));
  EXPECT_EQ(PictureToText(state->Canvas), PictureToText(before));
  // Picking adds no history step: UndoTop stays -1 and Undo stays disabled.
  EXPECT_EQ(state->UndoTop, -1);
  EXPECT_FALSE(Action("mnuEdit_Undo")->isEnabled());

  // Without Ctrl the picked pens draw.
  QTest::mouseClick(Find("picDraw"), Qt::LeftButton, {}, centre({0, 5}));
  QTest::mouseClick(Find("picDraw"), Qt::RightButton, {}, centre({1, 5}));
  EXPECT_EQ(state->Canvas[PixelIndex(0, 5)], 9);
  EXPECT_EQ(state->Canvas[PixelIndex(1, 5)], 13);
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

  // The toolbox undo acts on the same history as the menu item, so it clears the cell and enables
  // Redo again.
  Click("imgTool2");  // the toolbox undo
  EXPECT_EQ(state->Canvas[PixelIndex(7, 2)], 0);
  EXPECT_TRUE(Action("mnuEdit_Redo")->isEnabled());
}

// The palette's 112 by 32 pixels hold 16-pixel swatches in two rows of seven, with code = 7 × row
// + column. Thus (37, 19) is code 9, (1, 1) code 0, (111, 31) code 13 and (16, 15) code 1.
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
  // Press, release, double click, release: the double click GETs slot 3 into the canvas as one
  // undo step, without showing the slot highlight.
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
    // Filled box is chosen first, so the return to it after the transfer shows that the mode tool
    // gives back the previous tool.
    Click("imgTool4");
    Click(QStringLiteral("imgTool%1").arg(modeTool));
    QWidget* from = Find("picArrow2");
    QTest::mousePress(from, Qt::LeftButton, {}, {4, 4});
    EXPECT_FALSE(Find("shpArrow")->isHidden());
    EXPECT_EQ(ClientPos("shpArrow"), ClientPos("picArrow2"));
    // QTest delivers the release to the pressed thumbnail, so the point over picArrow5 is
    // expressed in picArrow2's coordinates through the difference of the two positions.
    const QPoint overFive = Find("picArrow5")->pos() - from->pos() + QPoint(4, 4);
    QTest::mouseRelease(from, Qt::LeftButton, {}, overFive);
    EXPECT_TRUE(Find("shpArrow")->isHidden());
    // The transfer uses the pressed slot 2, never slot 5 under the release: GET copies slot 2 into
    // the canvas, while SET copies the canvas into slot 2 and marks the document dirty.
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
  // Codes 1, 14, 15 and 9 fill the top-left 2 by 2 cells and (2, 2) stays code 0. The thumbnail
  // must show code 1 as 0x202020, 14 and 15 as black, 9 as 0xF0EC50 and code 0 as 0x008600.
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

// With the box ticked the readout follows the cell, code 14 showing a black swatch. Unticked, the
// coordinates still update, but the number and swatch keep their last values, here code 14 from
// the first move.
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

// SetUp shows the window and waits until it is exposed, so the pointer moves below reach widgets
// on screen.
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

// Frames and the bare client area put help into the status, while labels, the checkbox,
// thumbnails, shpLeft, the status bar and the fraDrawTmp area leave "before". fraLeft and fraRight
// describe pen codes 9 and 0 and fraPoint the cursor code, while picPalette describes the code
// under the pointer, so (40, 20) gives code 9.
TEST_F(HoverTest, AreasShowTheirHelpAndControlsKeepTheStatus) {
  state->PenColours = {9, 0};
  const struct {
    const char* name;
    QPoint at;
    const char* text;
  } hovers[] = {
      {"client", {332, 150}, "ヘルプを表示するにはF1キーを押してください。"},
      {"fraToolBox", {64, 260}, "クリックでツールを選択できます。"},
      {"imgTool9", {16, 16}, "塗りつぶし: クリックした部分を塗りつぶします。（Bキー）"},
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
      {"picPalette", {5, 5}, "0:透明色 - 透明です。"},
      {"picPalette", {40, 20}, "9:虹色5 - ゲームでは5→13の向きに虹色が流れます。"},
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
  // Pixel (53, 108) lies in cell (5, 12), since 53 / 9 = 5 and 108 / 9 = 12 exactly, the cell's
  // first pixel row.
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
