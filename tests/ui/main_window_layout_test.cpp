// Geometry, start content and menus of the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <iterator>

#include "tests/ui/window_fixture.h"
#include "ui/etched_frame.h"

namespace zantle::testing {
namespace {

using LayoutTest = WindowTest;

// Each expected rectangle is compared with the control's client-area position from ClientPos
// joined to its own widget size, so a wrong size fails as surely as a wrong place, and the failure
// prints the control's name.
TEST_F(LayoutTest, ControlsStandAtTheirPlaces) {
  window->show();
  const struct {
    const char* name;
    QRect place;  // client-area pixels
  } controls[] = {
      {"fraDraw", {1, 0, 328, 313}},       {"picDraw", {20, 16, 288, 288}},
      {"fraDrawTmp", {1, 317, 57, 49}},    {"picDrawTmp", {13, 330, 32, 32}},
      {"fraPoint", {64, 317, 129, 49}},    {"shpPoint", {72, 333, 25, 25}},
      {"lblPoint", {94, 341, 28, 17}},     {"chkGetPoint", {124, 341, 67, 17}},
      {"fraXY", {200, 317, 129, 49}},      {"lblX", {208, 338, 57, 17}},
      {"lblY", {267, 338, 52, 17}},        {"fraArrow", {1, 368, 328, 56}},
      {"picArrow0", {9, 384, 32, 32}},     {"picArrow7", {289, 384, 32, 32}},
      {"shpArrow", {9, 384, 33, 33}},      {"fraToolBox", {336, 0, 129, 305}},
      {"shpTool", {344, 24, 33, 33}},      {"fraPalette", {336, 312, 129, 57}},
      {"picPalette", {344, 328, 112, 32}}, {"fraLeft", {336, 376, 62, 49}},
      {"shpLeft", {344, 392, 25, 25}},     {"lblLeft", {369, 400, 26, 17}},
      {"fraRight", {405, 376, 60, 49}},    {"shpRight", {413, 392, 25, 25}},
      {"lblRight", {438, 400, 25, 17}},    {"ctlStatus", {0, 429, 466, 17}},
  };
  for (const auto& c : controls) {
    const QWidget* w = Find(c.name);
    if (!w) continue;
    EXPECT_EQ(QRect(ClientPos(c.name), w->size()), c.place) << c.name;
  }
  // The toolbox grid, row by row: x = 8, 48, 88 and y = 24 + 40 r inside the frame.
  const int grid[5][3] = {{0, 1, 9}, {3, 4, 10}, {6, 7, 2}, {12, 13, 14}, {5, 8, 11}};
  // The fifteen imgTool buttons lie in five rows of three, numbered by the grid table and not in
  // reading order; for example imgTool13 is grid[3][1], so it must stand at x = 336 + 8 + 40 = 384
  // and y = 24 + 120 = 144, with fraToolBox at client (336, 0) giving the offsets.
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 3; ++c) {
      const QString name = QStringLiteral("imgTool%1").arg(grid[r][c]);
      EXPECT_EQ(QRect(ClientPos(name), Find(name)->size()),
                QRect(336 + 8 + 40 * c, 24 + 40 * r, 32, 32))
          << name.toStdString();
    }
  }
}

// Equal minimum and maximum sizes pin the window. Its height is the 446-pixel client area plus the
// menu bar's own height, and the central widget must start exactly where the bar ends.
TEST_F(LayoutTest, FixedClientAreaWithMinimiseOnly) {
  window->show();
  EXPECT_EQ(window->centralWidget()->y(), window->menuBar()->height());
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(window->size(), QSize(466, 446 + window->menuBar()->height()));
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(LayoutTest, StartContent) {
  const struct {
    const char* name;
    const char* text;
  } labels[] = {{"lblPoint", "0"}, {"lblX", "X : 0"},
                {"lblY", "Y : 0"}, {"lblLeft", "1"},
                {"lblRight", "0"}, {"ctlStatusPanel", "ここに指示が表示されます。"}};
  // Texts are compared after UTF-8 decoding because the table holds the Japanese captions as
  // narrow strings.
  for (const auto& l : labels) {
    EXPECT_EQ(Find<QLabel>(l.name)->text(), QString::fromUtf8(l.text)) << l.name;
  }
  // Only the three numeric labels must be right-aligned; lblX and lblY are checked for font but
  // not for alignment.
  for (const char* name : {"lblPoint", "lblLeft", "lblRight"}) {
    EXPECT_TRUE(Find<QLabel>(name)->alignment() & Qt::AlignRight) << name;
  }
  for (const char* name : {"lblPoint", "lblX", "lblY", "lblLeft", "lblRight"}) {
    const QFont font = Find<QLabel>(name)->font();
    EXPECT_EQ(font.pointSize(), 12) << name;
    EXPECT_TRUE(font.bold()) << name;
    EXPECT_EQ(font.families().value(0), QStringLiteral("ＭＳ Ｐゴシック")) << name;
  }
  auto* check = Find<QCheckBox>("chkGetPoint");
  EXPECT_TRUE(check->isChecked());
  EXPECT_EQ(check->text(), QStringLiteral("取得する"));
  EXPECT_EQ(check->toolTip(),
            QStringLiteral("チェックをはずすと、カーソル位置にある色を取得しなくなります。"));
  // At start the slot highlight is hidden while the tool highlight is shown on the selected tool.
  EXPECT_TRUE(Find("shpArrow")->isHidden());
  EXPECT_FALSE(Find("shpTool")->isHidden());
  // "[*]": where Qt shows its mark of unsaved changes.
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Zantle - 新規ペイントデータ[*]"));

  const struct {
    const char* name;
    const char* caption;
  } frames[] = {
      {"fraDraw", "矢印編集"},    {"fraDrawTmp", "実寸"},   {"fraPoint", "カーソル位置の色"},
      {"fraXY", "カーソル位置"},  {"fraArrow", "矢印一覧"}, {"fraToolBox", "ツールボックス"},
      {"fraPalette", "パレット"}, {"fraLeft", "左"},        {"fraRight", "右"}};
  for (const auto& f : frames) {
    // Captions are read through EtchedFrame::Caption, so each frame name must resolve to that
    // type.
    EXPECT_EQ(Find<EtchedFrame>(f.name)->Caption(), QString::fromUtf8(f.caption)) << f.name;
  }
}

// The colour number lies over the right edge of the cursor-colour swatch; the
// swatch shows through it, with no notch of window grey.
TEST_F(LayoutTest, TheCursorColourSwatchShowsThroughItsNumber) {
  window->show();
  state->Canvas[PixelIndex(3, 4)] = 9;  // #F0EC50
  // The readout copies the code at (3, 4) into the cursor-colour swatch and number, so both now
  // show code 9.
  window->UpdateCursorReadout(3, 4);
  QWidget* frame = Find("fraPoint");
  QImage image(frame->size(), QImage::Format_RGB32);
  frame->render(&image);
  // In the frame: the swatch covers x 8-32, y 16-40 (a 1 px black border), the
  // number x 30-57, y 24-40.
  for (int y = 24; y < 40; ++y) {
    // Columns 30 and 31 lie both inside the swatch (up to x 32) and under the number (from x 30),
    // so they must carry the swatch colour rather than a label background; column 32 is the
    // swatch's black right border, and row 40 its bottom border.
    EXPECT_EQ(image.pixel(30, y) & 0xFFFFFF, 0xF0EC50u) << "row " << y;
    EXPECT_EQ(image.pixel(31, y) & 0xFFFFFF, 0xF0EC50u) << "row " << y;
    EXPECT_EQ(image.pixel(32, y) & 0xFFFFFF, 0x000000u) << "row " << y;
  }
  EXPECT_EQ(image.pixel(31, 40) & 0xFFFFFF, 0x000000u);
}

// The toolbox buttons' tooltips are checked with what each button does
// (main_window_mouse_test.cpp).
TEST_F(LayoutTest, ThumbnailToolTipsNameTheSlots) {
  // Index s of this table is the picArrow number: the first four slots are player one's directions
  // and the next four player two's.
  const char* slotNames[] = {"←(1P)", "↓(1P)", "↑(1P)", "→(1P)",
                             "←(2P)", "↓(2P)", "↑(2P)", "→(2P)"};
  for (int s = 0; s < kSlots; ++s) {
    EXPECT_EQ(Find(QStringLiteral("picArrow%1").arg(s))->toolTip(),
              QString::fromUtf8(slotNames[s]));
  }
}

TEST_F(LayoutTest, MenusInOrderWithShortcutsAndStates) {
  QGuiApplication::clipboard()->clear();  // Paste: disabled while there is nothing to paste
  // "-" is a separator; "!" before a caption marks an item disabled at start.
  const struct {
    const char* title;
    std::vector<const char*> items;
  } menus[] = {
      {"ファイル(&F)",
       {"新規作成(&N)\tCtrl+N", "開く(&O)\tCtrl+O", "カードアダプターから開く(&D)...", "-",
        "上書き保存(&S)\tCtrl+S", "名前を付けて保存(&A)", "-", "画像を読み込む(&I)...",
        "画像として書き出す(&E)...", "アニメーションGIFとして書き出す(&G)...", "-",
        "終了(&X)\tCtrl+X"}},
      {"編集(&E)",
       {"!元に戻す(&U)\tCtrl+Z",
        "!やり直し(&E)\tCtrl+R",
        "-",
        "左90度回転(&L)",
        "180度回転(&O)",
        "右90度回転(&R)",
        "上下反転(&V)",
        "左右反転(&H)",
        "-",
        "左に1ドット移動\tShift+Left",
        "右に1ドット移動\tShift+Right",
        "上に1ドット移動\tShift+Up",
        "下に1ドット移動\tShift+Down",
        "-",
        "コピー(&C)\tCtrl+C",
        "!貼り付け(&P)\tCtrl+V",
        "範囲選択(&S)\tS",
        "選択範囲を消去(&D)\tDel",
        "-",
        "左右対称に描く(&M)",
        "上下対称に描く(&Y)",
        "虹色の順に描く(&W)\tW",
        "-",
        "ペンの色(&N)"}},
      {"色(&C)", {"色変換(&C)"}},
      {"矢印(&A)",
       {"4方向を作成(&D)...", "1Pの矢印を2Pにコピー(&2)...", "2Pの矢印を1Pにコピー(&1)...", "-",
        "選択中の矢印をカードの内容に戻す(&R)", "すべての矢印をカードの内容に戻す(&L)", "-",
        "GET(&G)", "SET(&S)"}},
      {"表示(&V)",
       {"ウインドウの大きさ(&W)", "プレビューの大きさ(&P)", "-", "ライブビュー(&L)\tF4",
        "ゲームの色で表示(&G)"}},
      {"ヘルプ(&H)", {"目次(&I)\tF1", "トピックの検索(&F)", "-", "バージョン情報(&V)"}},
  };
  const QList<QAction*> bar = window->menuBar()->actions();
  // The menu bar must hold exactly the six top-level menus of the table, in order.
  ASSERT_EQ(bar.size(), static_cast<qsizetype>(std::size(menus)));
  for (int m = 0; m < bar.size(); ++m) {
    EXPECT_EQ(bar[m]->text(), QString::fromUtf8(menus[m].title));
    QStringList got;
    for (QAction* a : bar[m]->menu()->actions()) {
      // Each action is encoded the way the table writes it: a "!" prefix when disabled and the
      // shortcut's text after a tab. Undo, with an empty history at start, therefore reads back as
      // "!元に戻す(&U)\tCtrl+Z".
      QString item = a->isSeparator() ? QStringLiteral("-") : a->text();
      if (!a->isEnabled()) item.prepend('!');
      if (!a->shortcut().isEmpty()) item += '\t' + a->shortcut().toString();
      got << item;
    }
    QStringList want;
    for (const char* item : menus[m].items) want << QString::fromUtf8(item);
    EXPECT_EQ(got, want) << menus[m].title;
  }
}

}  // namespace
}  // namespace zantle::testing
