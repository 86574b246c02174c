// The symmetry items of the Edit menu and the Arrow menu, driven through the main
// window's real actions and controls.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "arrows/arrow_slots.h"
#include "canvas/canvas_view.h"
#include "canvas/transforms.h"
#include "core/card_image.h"
#include "editor/status_help.h"
#include "tests/ui/window_fixture.h"
#include "ui/canvas_view_widget.h"
#include "ui/picture_box.h"
#include "ui/raster_images.h"
#include "wording/wording.h"

namespace zantle::testing {
namespace {

// Drives the main window fixture's real widgets, found by object name, and reads back the status
// label and the zoomed view's image.
class ArrowMenusTest : public WindowTest {
 protected:
  QAction* Action(const char* name) { return Find<QAction>(name); }
  QString Status() { return Find<QLabel>("ctlStatusPanel")->text(); }
  QRgb ViewAt(int u, int v) { return Find<CanvasViewWidget>("picDraw")->View().pixel(u, v); }
};

TEST_F(ArrowMenusTest, SymmetryItemsSwitchTheModesAndShowTheAxes) {
  QAction* leftRight = Action("mnuEdit_MirrorLeftRight");
  QAction* topBottom = Action("mnuEdit_MirrorTopBottom");
  ASSERT_TRUE(leftRight->isCheckable());
  ASSERT_TRUE(topBottom->isCheckable());
  EXPECT_FALSE(leftRight->isChecked());
  EXPECT_FALSE(topBottom->isChecked());
  // Column 143 is the left of the two axis columns; with no symmetry it shows transparent green.
  EXPECT_EQ(ViewAt(143, 10), 0xFF000000u | kTransparentGreen);

  leftRight->trigger();
  EXPECT_EQ(state->DrawSymmetry, (Symmetry{true, false}));
  EXPECT_EQ(Status(), QStringLiteral("ボタンクリックで描画できます。（左右対称: 軸は中央の縦線）"));
  // The axis is two pixels wide, columns 143 and 144 down the whole height, while columns 142 and
  // 145 beside it stay green.
  for (int v : {0, 100, 287}) {
    EXPECT_EQ(ViewAt(143, v), kAxisColour) << v;
    EXPECT_EQ(ViewAt(144, v), kAxisColour) << v;
    EXPECT_EQ(ViewAt(142, v), 0xFF000000u | kTransparentGreen) << v;
    EXPECT_EQ(ViewAt(145, v), 0xFF000000u | kTransparentGreen) << v;
  }
  // The horizontal axis only appears once top-bottom symmetry is on.
  EXPECT_EQ(ViewAt(10, 143), 0xFF000000u | kTransparentGreen);

  topBottom->trigger();
  EXPECT_EQ(state->DrawSymmetry, (Symmetry{true, true}));
  EXPECT_EQ(ViewAt(10, 143), kAxisColour);
  EXPECT_EQ(ViewAt(287, 144), kAxisColour);

  // The axes stay apart from the grid's lines and colours while the grid shows.
  ToggleGrid(*state, *window);
  EXPECT_EQ(ViewAt(144, 200), kAxisColour);  // the grid's red centre line
  EXPECT_EQ(ViewAt(143, 288), kAxisColour);
  // A pixel off both axes keeps the grid's colour, not the axis colour.
  EXPECT_EQ(ViewAt(9, 10), 0xFF000080u);
  ToggleGrid(*state, *window);

  // A freehand click paints its cell four-fold, as one history step.
  state->PenColours = {4, 0};
  // The click lands at (31, 22), inside cell (3, 2) with 9-pixel cells; mirrored on the 32-wide
  // picture, that cell gives x = 31 - 3 = 28 and y = 31 - 2 = 29, the four cells checked below.
  QTest::mouseClick(Find("picDraw"), Qt::LeftButton, {}, QPoint(9 * 3 + 4, 9 * 2 + 4));
  for (Cell c : {Cell{3, 2}, Cell{28, 2}, Cell{3, 29}, Cell{28, 29}}) {
    EXPECT_EQ(state->Canvas[PixelIndex(c.x, c.y)], 4) << c.x << "," << c.y;
  }
  EXPECT_EQ(state->UndoStack.size(), 1u);

  // Switching both items off again clears the symmetry, the status suffix and the axes.
  leftRight->trigger();
  topBottom->trigger();
  EXPECT_EQ(state->DrawSymmetry, Symmetry{});
  EXPECT_EQ(Status(), QStringLiteral("ボタンクリックで描画できます。"));
  EXPECT_EQ(ViewAt(143, 10), 0xFF000000u | kTransparentGreen);
}

TEST_F(ArrowMenusTest, ArrowItemsAskThenWriteTheSlotsAndTheirThumbnails) {
  // A 9 at a different pixel in each slot keeps every slot distinct, so a copy into the wrong slot
  // shows.
  for (int s = 0; s < kSlots; ++s) state->Arrows[s][PixelIndex(s, 0)] = 9;
  state->Canvas[PixelIndex(0, 15)] = 5;
  state->Canvas[PixelIndex(3, 4)] = 7;
  state->CurrentArrow = 4;
  RedrawCanvas(*state, *window);
  DrawArrowList(*state, *window);
  const Picture canvas = state->Canvas;
  const auto arrows = state->Arrows;

  // Cancelled: nothing is written.
  script.Directions = {std::nullopt};
  Action("mnuArrow_FourDirections")->trigger();
  ASSERT_EQ(script.DirectionQuestions.size(), 1u);
  EXPECT_EQ(script.DirectionQuestions[0].YesText, QStringLiteral("作成"));
  EXPECT_EQ(script.DirectionQuestions[0].Preselected, 0);
  EXPECT_EQ(state->Arrows, arrows);
  EXPECT_FALSE(state->Dirty);

  Action("mnuArrow_FourDirections")->trigger();  // the preselected direction
  // With CurrentArrow at 4, the canvas goes to slot 4 and its turns to slots 5 to 7; the 1P slots
  // keep their pixels.
  EXPECT_EQ(state->Arrows[4], canvas);
  EXPECT_EQ(state->Arrows[5], TurnedLeft(canvas));
  EXPECT_EQ(state->Arrows[6], TurnedRight(canvas));
  EXPECT_EQ(state->Arrows[7], Turned180(canvas));
  EXPECT_EQ(state->Arrows[0], arrows[0]);
  EXPECT_TRUE(state->Dirty);
  EXPECT_EQ(state->Canvas, canvas);
  // Writing the arrow slots leaves the canvas's undo history untouched.
  EXPECT_TRUE(state->UndoStack.empty());
  for (int s = 0; s < kSlots; ++s) {
    EXPECT_EQ(Find<PictureBox>(QStringLiteral("picArrow%1").arg(s))->Image(),
              PictureImage(state->Arrows[s]))
        << s;
  }

  script.Answers = {Answer::Yes};
  Action("mnuArrow_Copy2PTo1P")->trigger();
  // Only yes/no questions land in Questions, so the direction question above does not count here.
  ASSERT_EQ(script.Questions.size(), 1u);
  EXPECT_EQ(script.Questions.back().YesText, QStringLiteral("コピー"));
  for (int d = 0; d < 4; ++d) EXPECT_EQ(state->Arrows[d], state->Arrows[4 + d]) << d;
  EXPECT_EQ(Find<PictureBox>("picArrow1")->Image(), PictureImage(state->Arrows[1]));

  // Slot 0 is changed first, so the copy from 1P to 2P carries a pixel that 2P did not have.
  state->Arrows[0][0] = 3;
  script.Answers = {Answer::Yes};
  Action("mnuArrow_Copy1PTo2P")->trigger();
  EXPECT_EQ(state->Arrows[4][0], 3);
  EXPECT_EQ(state->Canvas, canvas);
}

// The two items that put slots back to the card, with their thumbnails and marks.
TEST_F(ArrowMenusTest, RevertItemsPutTheCardsArrowsBack) {
  state->CardImage = MakeCard(3);
  DecodeArrows(*state, 3);
  const auto onCard = state->Arrows;
  state->Canvas[PixelIndex(2, 2)] = 6;
  state->CurrentArrow = 2;
  CanvasToArrow(*state, 2);
  state->Arrows[5][0] ^= 1;
  DrawArrowList(*state, *window);
  // Bits 2 and 5 are set: slot 2 took the edited canvas, and slot 5 had a pixel flipped.
  ASSERT_EQ(SlotsDifferingFromCard(*state), 0b100100u);

  Action("mnuArrow_RevertSelected")->trigger();
  EXPECT_TRUE(script.Questions.empty());
  EXPECT_EQ(state->Arrows[2], onCard[2]);
  EXPECT_EQ(Find<PictureBox>("picArrow2")->Image(), PictureImage(onCard[2]));
  EXPECT_NE(state->Arrows[5], onCard[5]);

  Action("mnuArrow_RevertAll")->trigger();
  EXPECT_TRUE(script.Questions.empty());
  EXPECT_EQ(state->Arrows, onCard);
  EXPECT_EQ(Find<PictureBox>("picArrow5")->Image(), PictureImage(onCard[5]));
  EXPECT_FALSE(state->Dirty);
  // RevertSelected already restored slot 2, so slot 5 is the only one RevertAll changes, and its
  // status names that slot alone.
  EXPECT_EQ(Status(), QStringLiteral("↓(2P)の矢印をカードの内容に戻しました。"));
}

// While the pointer rests on one of the items, the status bar says what it does,
// starting with the item's caption.
TEST_F(ArrowMenusTest, ItemsExplainThemselvesInTheStatusBar) {
  const struct {
    const char* action;
    ArrowSetCommand command;
  } cases[] = {
      {"mnuEdit_MirrorLeftRight", ArrowSetCommand::MirrorLeftRight},
      {"mnuEdit_MirrorTopBottom", ArrowSetCommand::MirrorTopBottom},
      {"mnuArrow_FourDirections", ArrowSetCommand::FourDirections},
      {"mnuArrow_Copy1PTo2P", ArrowSetCommand::Copy1PTo2P},
      {"mnuArrow_Copy2PTo1P", ArrowSetCommand::Copy2PTo1P},
      {"mnuArrow_RevertSelected", ArrowSetCommand::RevertSelected},
      {"mnuArrow_RevertAll", ArrowSetCommand::RevertAll},
  };
  for (const auto& c : cases) {
    QAction* action = Action(c.action);
    // showStatusText sends the action's status tip to the menu bar, and the window shows it in its
    // status label.
    action->showStatusText(window->menuBar());
    EXPECT_EQ(Status(), Word(ArrowSetCommandHelpText(c.command))) << c.action;
    // The caption is the action text up to the "(&" that opens its access key.
    const QString caption = action->text().section(QStringLiteral("(&"), 0, 0);
    EXPECT_TRUE(Status().startsWith(caption + QStringLiteral(": "))) << c.action;
  }
}

}  // namespace
}  // namespace zantle::testing
