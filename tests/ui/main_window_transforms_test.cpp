// Every whole-canvas edit of the Edit and Colour menus and of the toolbox, run
// through the window on a canvas of one pixel: where the pixel lands tells a
// swapped handler at once.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "canvas/colour_table.h"
#include "tests/ui/window_fixture.h"
#include "ui/picture_box.h"

namespace zantle::testing {
namespace {

using TransformsTest = WindowTest;

TEST_F(TransformsTest, EachItemMovesTheOnePixelWhereItsNameSays) {
  constexpr int kX = 2, kY = 5;  // the pixel before; code 7, the left pen
  const struct {
    const char* control;  // a menu item, or a toolbox button
    int x, y;             // where the pixel is afterwards
    ColourIndex code;     // and its code
  } cases[] = {
      {"mnuEdit_RotateLeft", 5, 29, 7},  {"mnuEdit_Rotate180", 29, 26, 7},
      {"mnuEdit_RotateRight", 26, 2, 7}, {"mnuEdit_VFlip", 2, 26, 7},
      {"mnuEdit_HFlip", 29, 5, 7},       {"mnuEdit_MoveLeft", 1, 5, 7},
      {"mnuEdit_MoveRight", 3, 5, 7},    {"mnuEdit_MoveUp", 2, 4, 7},
      {"mnuEdit_MoveDown", 2, 6, 7},     {"mnuColor_ConvColor", 2, 5, 3},
      {"imgTool12", 5, 29, 7},           {"imgTool13", 29, 26, 7},
      {"imgTool14", 26, 2, 7},
  };
  state->PenColours = {7, 3};
  auto* actualSize = Find<PictureBox>("picDrawTmp");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    Picture before{};
    before[PixelIndex(kX, kY)] = 7;
    state->Canvas = before;
    const int undoTop = state->UndoTop;
    script.Answers = {Answer::Yes};  // the colour replace asks first

    const QString control = QString::fromLatin1(c.control);
    if (control.startsWith("imgTool")) {
      QTest::mouseClick(Find(control), Qt::LeftButton);
    } else {
      Find<QAction>(control)->trigger();
    }

    Picture after{};
    after[PixelIndex(c.x, c.y)] = c.code;
    EXPECT_EQ(PictureToText(state->Canvas), PictureToText(after));
    EXPECT_EQ(actualSize->Image().pixel(c.x, c.y) & 0xFFFFFF, DisplayColour(c.code));
    EXPECT_EQ(state->UndoTop, undoTop + 1) << "one undo step";
    EXPECT_EQ(state->CurrentTool, kToolFreehand);
    Find<QAction>("mnuEdit_Undo")->trigger();
    EXPECT_EQ(PictureToText(state->Canvas), PictureToText(before)) << "undone";
  }
}

}  // namespace
}  // namespace zantle::testing
