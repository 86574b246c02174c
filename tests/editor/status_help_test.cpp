/*
 * Table-driven tests for the helpers that word the status bar and help texts. They cover toolbox
 * button help, the hover text for each screen area, help for the picture commands, the padding of
 * numbers and pen choice from palette clicks. Strings are compared exactly where the wording is
 * fixed. For long help lines only the start and one phrase are compared. HoverText results go
 * through Word before the comparison. Each test builds its state with MakeState and sets only the
 * fields that its rows depend on.
 */
#include "editor/status_help.h"

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"
#include "wording/wording.h"

namespace zantle::testing {
namespace {

// Besides the chosen buttons, an index of -1 or one past kToolSelect gives empty text. The closing
// loop then requires some text for every index from 0 up to kToolCount - 1.
TEST(ToolHelpText, TextsOfChosenButtonsAndNoneOutside) {
  const struct {
    int tool;
    const char* text;
  } cases[] = {
      {0, "自由描画: マウスの描く軌跡どおりに描画します。（Pキー）"},
      {2, "やり直し: 直前の動作を取り消します。"},
      {5, "GET: クリックで矢印一覧から描画ウインドウにデータを複写します。"},
      {10, "グリッド表示／非表示: グリッド表示のON/OFFを切り替えます。（Gキー）"},
      {12, "左90°回転: 描画ウインドウ内の矢印を左に90°回転させます。"},
      {14, "右90°回転: 描画ウインドウ内の矢印を右に90°回転させます。"},
      {kToolSelect,
       "範囲選択: ドラッグで四角い範囲を選び、中をドラッグするか矢印キーで動かします。Enterキーで"
       "確定、Escキーで取り消します。（Sキー）"},
      {-1, ""},
      {kToolSelect + 1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToolHelpText(c.tool), QString::fromUtf8(c.text)) << "tool " << c.tool;
  }
  for (int t = 0; t < kToolCount; ++t) EXPECT_FALSE(ToolHelpText(t).isEmpty()) << t;
}

// Over the canvas frame the help names the symmetry modes that are on; no other
// area's text changes with them.
TEST(HoverText, TheCanvasFrameNamesTheSymmetryModes) {
  // One state serves every row, but each row sets DrawSymmetry before reading, so no row depends
  // on the one before it.
  auto state = MakeState();
  const struct {
    Symmetry symmetry;
    const char* text;
  } cases[] = {
      {{false, false}, "ボタンクリックで描画できます。"},
      {{true, false}, "ボタンクリックで描画できます。（左右対称: 軸は中央の縦線）"},
      {{false, true}, "ボタンクリックで描画できます。（上下対称: 軸は中央の横線）"},
      {{true, true}, "ボタンクリックで描画できます。（上下左右対称: 軸は中央の縦横の線）"},
  };
  for (const auto& c : cases) {
    state->DrawSymmetry = c.symmetry;
    EXPECT_EQ(Word(HoverText(*state, HoverArea::Draw, 0)), QString::fromUtf8(c.text));
    // The toolbox text is checked in every row to show that only the canvas frame's wording
    // follows the symmetry modes.
    EXPECT_EQ(Word(HoverText(*state, HoverArea::ToolBox, 0)),
              QStringLiteral("クリックでツールを選択できます。"));
  }
}

TEST(HoverText, AreasFollowPensPointAndArmedMode) {
  auto state = MakeState();
  // The LeftPen and RightPen rows report these pens, 9 and 0, each as its index, a colon and its
  // colour name.
  state->PenColours = {9, 0};
  const struct {
    HoverArea area;
    bool getMode;
    bool setMode;
    // pointCode matters only for PointColour: code 0 is worded like the right pen's colour 0,
    // while code 14 gives empty text.
    int pointCode;
    const char* text;
  } cases[] = {
      {HoverArea::Window, false, false, 0, "ヘルプを表示するにはF1キーを押してください。"},
      {HoverArea::ToolBox, false, false, 0, "クリックでツールを選択できます。"},
      {HoverArea::Palette, false, false, 0, "ボタンクリックで色を選択できます。"},
      {HoverArea::CursorXY, false, false, 0, "カーソルの座標が表示されます。"},
      {HoverArea::Draw, false, false, 0, "ボタンクリックで描画できます。"},
      {HoverArea::LeftPen, false, false, 0, "9:虹色5"},
      {HoverArea::RightPen, false, false, 0, "0:透明色 - 透明です。"},
      {HoverArea::PointColour, false, false, 0, "0:透明色 - 透明です。"},
      {HoverArea::PointColour, false, false, 14, ""},
      {HoverArea::ArrowList, false, false, 0, "ダブルクリックでGETできます。"},
      {HoverArea::ArrowList, true, false, 0, "クリックでGETできます。"},
      {HoverArea::ArrowList, false, true, 0, "クリックでSETできます。"},
  };
  for (const auto& c : cases) {
    // Both flags are set on every row, so at most one mode is armed at a time. The ArrowList text
    // switches between the double-click, GET and SET wordings.
    state->GetMode = c.getMode;
    state->SetMode = c.setMode;
    EXPECT_EQ(Word(HoverText(*state, c.area, c.pointCode)), QString::fromUtf8(c.text))
        << "area " << static_cast<int>(c.area);
  }
}

// Only the prefix and one phrase are pinned, so the rest of each help line can change without
// failing the test.
TEST(PictureCommandHelpText, EachCommandNamesItsMenuItemAndWhatItMoves) {
  const struct {
    PictureCommand Command;
    const char* Starts;
    const char* Mentions;
  } cases[] = {
      {PictureCommand::Copy, "コピー: ", "クリップボード"},
      {PictureCommand::Paste, "貼り付け: ", "近いエディタの色"},
      {PictureCommand::ImportImage, "画像を読み込む: ", "PNG・GIF・BMP"},
      {PictureCommand::ExportImage, "画像として書き出す: ", "8つの矢印"},
  };
  for (const auto& c : cases) {
    const QString text = PictureCommandHelpText(c.Command);
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.Starts))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.Mentions))) << text.toStdString();
  }
}

// NumberText prefixes one blank, so after a label that ends in a space the digits stand two spaces
// away, as the last line shows.
TEST(NumberText, BlankThenDigits) {
  EXPECT_EQ(NumberText(0), " 0");
  EXPECT_EQ(NumberText(5), " 5");
  EXPECT_EQ(NumberText(31), " 31");
  EXPECT_EQ(QStringLiteral("X : ") + NumberText(5), "X :  5");
}

TEST(ChoosePenColour, ButtonsChoosePens) {
  const struct {
    int column, row;
    unsigned buttons;
    ColourIndex left, right;
    unsigned changed;
  } cases[] = {
      {2, 1, kLeftButton, 9, 0, kLeftButton},
      {0, 0, kRightButton, 1, 0, kRightButton},
      {6, 1, kLeftButton | kRightButton, 13, 13, kLeftButton | kRightButton},
      {3, 0, kMiddleButton, 1, 0, 0},
      {4, 0, kRightButton | kMiddleButton, 1, 4, kRightButton},
  };
  for (const auto& c : cases) {
    // A fresh state per row means each row starts from the default pens 1 and 0, which the
    // middle-button row shows by changing nothing.
    auto state = MakeState();
    // The result is the mask of buttons whose pen changed. The middle button never counts, even
    // when it is pressed with the right button.
    EXPECT_EQ(ChoosePenColour(*state, c.column, c.row, c.buttons), c.changed);
    EXPECT_EQ(state->PenColours[0], c.left) << c.column << "," << c.row;
    EXPECT_EQ(state->PenColours[1], c.right) << c.column << "," << c.row;
  }
}

}  // namespace
}  // namespace zantle::testing
