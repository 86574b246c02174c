// The main window's controls at their fixed places in the 466 x 446 client area:
// the canvas frames and readouts, the arrow list, the toolbox, the palette and
// pens, the status bar. Each control keeps its form name as its objectName.
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <algorithm>
#include <numeric>

#include "arrows/arrow_slots.h"
#include "canvas/colour_table.h"
#include "editor/commands.h"
#include "editor/status_help.h"
#include "editor/tool_selection.h"
#include "ui/canvas_view_widget.h"
#include "ui/etched_frame.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/mouse_buttons.h"
#include "ui/picture_box.h"
#include "ui/raster_images.h"
#include "ui/readout_label.h"
#include "ui/shapes.h"
#include "ui/tool_pictures.h"
#include "wording/wording.h"

namespace zantle {

namespace {

// Tool numbers of the toolbox grid: rows at y = 24 + 40 r, columns at x = 8 + 40 c
// inside the frame "ツールボックス".
constexpr int kToolGrid[5][3] = {{0, 1, 9}, {3, 4, 10}, {6, 7, 2}, {12, 13, 14}, {5, 8, 11}};

// Searches kToolGrid row by row and turns the first cell holding the tool into a position. Tool 10
// sits in row 1, column 2, which gives x = 8 + 80 = 88 and y = 24 + 40 = 64. A tool number absent
// from the grid falls back to {8, 24}, the place of the first cell, so its button would lie over
// tool 0's.
QPoint ToolButtonPlace(int tool) {
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 3; ++c) {
      if (kToolGrid[r][c] == tool) return {8 + 40 * c, 24 + 40 * r};
    }
  }
  return {8, 24};
}

// Indexed by tool number, the same numbers kToolGrid places; BuildToolBox appends ToolKeyTip(tool)
// to each entry to make the button's tooltip.
const char* const kToolTips[kToolCount] = {"自由描画",
                                           "直線",
                                           "元に戻す",
                                           "矩形",
                                           "矩形(塗りつぶし)",
                                           "編集矢印選択",
                                           "円",
                                           "円(塗りつぶし)",
                                           "指定の矢印に書き込む",
                                           "塗りつぶし",
                                           "グリッド表示／非表示",
                                           "プレビュー",
                                           "左90°回転",
                                           "180°回転",
                                           "右90°回転"};

// Creates a frame titled with the UTF-8 caption, gives it the form name as objectName and places
// it in the parent's coordinates.
EtchedFrame* MakeFrame(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* frame = new EtchedFrame(parent, QString::fromUtf8(caption));
  frame->setObjectName(QLatin1String(name));
  frame->setGeometry(place);
  return frame;
}

// A readout label. The colour numbers beside the swatches are transparent, so that
// where one reaches over its swatch (the colour under the cursor) the swatch shows
// through; they change only when the colour does. The cursor column and row change
// on every move over the canvas and stay opaque: a new reading repaints the label
// alone, not the frame behind it as well.
enum class Backdrop { Opaque, Transparent };

// Callers pass only the horizontal alignment, and every readout is centred vertically. The
// background is filled only for Backdrop::Opaque, which keeps the transparent labels see-through
// over their swatches.
QLabel* MakeReadout(QWidget* parent, const char* name, const QString& text, QRect place,
                    Qt::Alignment align, Backdrop backdrop) {
  auto* label = new ReadoutLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(ReadoutFont());
  label->setAlignment(align | Qt::AlignVCenter);
  label->setGeometry(place);
  label->setAutoFillBackground(backdrop == Backdrop::Opaque);
  return label;
}

// Every swatch has the fixed 25 x 25 size; only its top-left corner varies.
Swatch* MakeSwatch(QWidget* parent, const char* name, Rgb colour, QPoint place) {
  auto* swatch = new Swatch(parent, colour);
  swatch->setObjectName(QLatin1String(name));
  swatch->setGeometry(QRect(place, QSize(25, 25)));
  return swatch;
}

}  // namespace

// The builders run in this order because SetTabOrder chains widgets the others create: the check
// box, the tool buttons, the palette and the thumbnails. Called earlier, it would read members not
// yet set.
void MainWindow::BuildControls() {
  // The client area above the status bar; the status bar is the window's own, so
  // that nothing over it reaches the drop targets beneath.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  // The client covers only the height above the status bar, kStatusTop. BuildStatusBar gives the
  // bar the remaining kClientHeight - kStatusTop, so together they fill the fixed client area.
  client->setFixedSize(kClientWidth, kStatusTop);
  setCentralWidget(client);

  BuildCanvasFrames(client);
  BuildArrowList(client);
  BuildToolBox(client);
  BuildPens(client);
  BuildStatusBar(client);
  SetTabOrder();
}

void MainWindow::BuildCanvasFrames(QWidget* client) {
  auto* canvasFrame = MakeFrame(client, "fraDraw", "矢印編集", {1, 0, 328, 313});
  // The canvas view gets the shared state and this window, so its mouse handling works on the same
  // model the menus and keys change; it sits at 19, 16 inside the frame.
  canvasView_ = new CanvasViewWidget(state_, *this, canvasFrame);
  canvasView_->setObjectName(QStringLiteral("picDraw"));
  canvasView_->move(19, 16);

  auto* actualSizeFrame = MakeFrame(client, "fraDrawTmp", "実寸", {1, 317, 57, 49});
  actualSize_ = new PictureBox(actualSizeFrame, {kSide, kSide});
  actualSize_->setObjectName(QStringLiteral("picDrawTmp"));
  actualSize_->move(12, 13);
  // The actual-size box is filled here from the current surface, so it shows a picture before the
  // first drawing.
  actualSize_->SetImage(SurfaceImage(state_.ActualSizeSurface));

  auto* cursorColourFrame = MakeFrame(client, "fraPoint", "カーソル位置の色", {64, 317, 129, 49});
  cursorColourSwatch_ = MakeSwatch(cursorColourFrame, "shpPoint", kTransparentGreen, {8, 16});
  // Starts at 0 beside the transparent green swatch. WatchHover's texts read this label back,
  // trimmed and converted to an int, as the colour number under the cursor.
  cursorColourNumber_ = MakeReadout(cursorColourFrame, "lblPoint", QStringLiteral("0"),
                                    {30, 24, 28, 17}, Qt::AlignRight, Backdrop::Transparent);
  followCursorColour_ = new QCheckBox(QStringLiteral("取得する"), cursorColourFrame);
  followCursorColour_->setObjectName(QStringLiteral("chkGetPoint"));
  followCursorColour_->setGeometry(60, 24, 67, 17);
  followCursorColour_->setChecked(true);
  followCursorColour_->setToolTip(
      QStringLiteral("チェックをはずすと、カーソル位置にある色を取得しなくなります。"));

  auto* cursorFrame = MakeFrame(client, "fraXY", "カーソル位置", {200, 317, 129, 49});
  cursorColumn_ = MakeReadout(cursorFrame, "lblX", QStringLiteral("X : 0"), {8, 21, 57, 17},
                              Qt::AlignLeft, Backdrop::Opaque);
  // Opaque, since these two change on every move over the canvas; see Backdrop.
  cursorRow_ = MakeReadout(cursorFrame, "lblY", QStringLiteral("Y : 0"), {67, 21, 52, 17},
                           Qt::AlignLeft, Backdrop::Opaque);
  // frames_ takes every frame, while hoverFrames_ pairs only some of them with a hover area. The
  // actual-size frame is left out, so WatchHover gives it no text of its own.
  frames_ << canvasFrame << actualSizeFrame << cursorColourFrame << cursorFrame;
  hoverFrames_.insert(hoverFrames_.end(), {{canvasFrame, HoverArea::Draw},
                                           {cursorColourFrame, HoverArea::PointColour},
                                           {cursorFrame, HoverArea::CursorXY}});
}

// Thumbnails stand 40 pixels apart from x = 8, so slot 3 is at 8 + 120 = 128. Each one forwards
// press, release and double-click to the model with its slot number.
void MainWindow::BuildArrowList(QWidget* client) {
  arrowListFrame_ = MakeFrame(client, "fraArrow", "矢印一覧", {1, 368, 328, 56});
  for (int slot = 0; slot < kSlots; ++slot) {
    auto* thumb = new PictureBox(arrowListFrame_, {kSide, kSide});
    thumb->setObjectName(QStringLiteral("picArrow%1").arg(slot));
    thumb->move(8 + 40 * slot, 16);
    thumb->setToolTip(Word(Words::Slot(slot)));
    thumb->OnPress = [this, slot](QMouseEvent*) { ThumbPress(state_, *this, slot); };
    thumb->OnRelease = [this, slot](QMouseEvent*) { ThumbRelease(state_, *this, slot); };
    thumb->OnDoubleClick = [this, slot](QMouseEvent*) { ThumbDoubleClick(state_, *this, slot); };
    // Space or Enter: a click while GET or SET waits for a slot, else a GET as a
    // double-click makes it.
    thumb->TakeKeys([this, slot](int key) {
      // Any other key is declined by returning false.
      if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
      // While GET or SET waits, a press followed by a release acts as one mouse click on the slot.
      if (state_.GetMode || state_.SetMode) {
        ThumbPress(state_, *this, slot);
        ThumbRelease(state_, *this, slot);
      } else {
        ThumbDoubleClick(state_, *this, slot);
      }
      return true;
    });
    thumbs_[slot] = thumb;
    RepaintThumb(slot);
  }
  // The marks, hidden until the first document shows: a bar under the thumbnail,
  // a square just right of it (clear of the pick frame), nearer it than the next.
  currentSlotMark_ = new SlotMark(arrowListFrame_, SlotMark::Kind::Current);
  currentSlotMark_->setObjectName(QStringLiteral("slotMarkCurrent"));
  // The current-slot bar starts under slot 0, two pixels below the thumbnail's bottom edge at 16 +
  // kSide.
  currentSlotMark_->move(8, 16 + kSide + 2);
  currentSlotMark_->hide();
  for (int slot = 0; slot < kSlots; ++slot) {
    auto* mark = new SlotMark(arrowListFrame_, SlotMark::Kind::Changed);
    mark->setObjectName(QStringLiteral("slotMarkChanged%1").arg(slot));
    // One pixel right of thumbnail s, at x = 8 + 40 s + kSide + 1, level with the thumbnail's top.
    mark->move(8 + 40 * slot + kSide + 1, 16);
    mark->hide();
    changedSlotMarks_[slot] = mark;
  }
  // The pick frame starts over slot 0 and stays hidden, like the marks.
  pickFrame_ = new HighlightFrame(arrowListFrame_);
  pickFrame_->setObjectName(QStringLiteral("shpArrow"));
  pickFrame_->move(8, 16);
  pickFrame_->hide();
  frames_ << arrowListFrame_;
  hoverFrames_.emplace_back(arrowListFrame_, HoverArea::ArrowList);
}

// Each button's place comes from ToolButtonPlace, and its picture is drawn on demand at the pixel
// ratio passed in. A press passes the mouse button's bit, so SelectTool can tell a left press from
// a right one. Space or Enter always counts as a left press.
void MainWindow::BuildToolBox(QWidget* client) {
  toolBoxFrame_ = MakeFrame(client, "fraToolBox", "ツールボックス", {336, 0, 129, 305});
  for (int tool = 0; tool < kToolCount; ++tool) {
    auto* button = new PictureBox(toolBoxFrame_, {kToolButtonSize, kToolButtonSize});
    button->setObjectName(QStringLiteral("imgTool%1").arg(tool));
    button->move(ToolButtonPlace(tool));
    button->SetPicture([tool](qreal ratio) { return ToolPicture(tool, ratio); });
    button->setToolTip(QString::fromUtf8(kToolTips[tool]) + ToolKeyTip(tool));
    button->OnPress = [this, tool](QMouseEvent* e) {
      SelectTool(state_, *this, tool, ButtonBit(e->button()));
    };
    button->TakeKeys([this, tool](int key) {
      if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
      SelectTool(state_, *this, tool, kLeftButton);
      return true;
    });
    toolButtons_[tool] = button;
  }
  toolHighlight_ = new HighlightFrame(toolBoxFrame_);
  toolHighlight_->setObjectName(QStringLiteral("shpTool"));
  // The highlight starts on the freehand tool's button.
  toolHighlight_->move(ToolButtonPlace(kToolFreehand));
  frames_ << toolBoxFrame_;
  hoverFrames_.emplace_back(toolBoxFrame_, HoverArea::ToolBox);
}

void MainWindow::BuildPens(QWidget* client) {
  auto* paletteFrame = MakeFrame(client, "fraPalette", "パレット", {336, 312, 129, 57});
  palette_ = new PictureBox(paletteFrame, {kPaletteWidth, kPaletteHeight});
  palette_->setObjectName(QStringLiteral("picPalette"));
  palette_->move(8, 16);
  palette_->SetImage(PaletteImage());
  // Each swatch names its colour, and how the game shows it, in its tooltip and in
  // the status bar.
  palette_->TipAt = [](QPoint at) -> PictureBox::AreaTip {
    // The point becomes a swatch cell, and the tip rectangle is that swatch in palette
    // coordinates. For example, cell (2, 1) starts at x = 2 kPaletteSwatch and y = kPaletteSwatch
    // and is one swatch wide and high.
    const Cell swatch = CellAt(at, kPaletteSwatch);
    return {Word(SwatchHelpText(PaletteSwatchCode(swatch.x, swatch.y))),
            QRect(swatch.x * kPaletteSwatch, swatch.y * kPaletteSwatch, kPaletteSwatch,
                  kPaletteSwatch)};
  };
  // Tracking lets OnMove see moves with no button held, so the status bar names each swatch as the
  // pointer passes over it.
  palette_->setMouseTracking(true);
  palette_->OnMove = [this](QMouseEvent* e) {
    const Cell swatch = CellAt(e->position(), kPaletteSwatch);
    ShowStatus(SwatchHelpText(PaletteSwatchCode(swatch.x, swatch.y)));
  };
  palette_->OnPress = [this](QMouseEvent* e) {
    const Cell swatch = CellAt(e->position(), kPaletteSwatch);
    // ChoosePenColour returns a bit mask of the pens it changed, and only those pen displays are
    // refreshed. A click that changes neither pen calls ShowPenColour for neither.
    const unsigned changed = ChoosePenColour(state_, swatch.x, swatch.y, ButtonBit(e->button()));
    if (changed & kLeftButton) ShowPenColour(0);
    if (changed & kRightButton) ShowPenColour(1);
  };
  // From the keyboard one swatch has the focus: the arrow keys move it, Space or
  // Enter gives its code to the left pen as a left-button click does.
  palette_->TakeKeys(
      [this](int key) {
        // The grid size is the integer division of the palette picture by the swatch side.
        constexpr int kColumns = kPaletteWidth / kPaletteSwatch;
        constexpr int kRows = kPaletteHeight / kPaletteSwatch;
        switch (key) {
          case Qt::Key_Left:
            // Adding kColumns - 1 instead of subtracting 1 keeps the left operand non-negative.
            // From column 0, Left therefore wraps to the last column rather than giving -1.
            focusedSwatch_.x = (focusedSwatch_.x + kColumns - 1) % kColumns;
            return true;
          case Qt::Key_Right:
            // Right wraps from the last column back to column 0.
            focusedSwatch_.x = (focusedSwatch_.x + 1) % kColumns;
            return true;
          case Qt::Key_Up:
          case Qt::Key_Down:
            focusedSwatch_.y = (focusedSwatch_.y + 1) % kRows;
            return true;
          default:
            if (ChoosePenColour(state_, focusedSwatch_.x, focusedSwatch_.y, kLeftButton) != 0) {
              ShowPenColour(0);
            }
            return true;
        }
      },
      [this] {
        // The second function gives the focused swatch's rectangle, in the same palette
        // coordinates as TipAt.
        return QRect(focusedSwatch_.x * kPaletteSwatch, focusedSwatch_.y * kPaletteSwatch,
                     kPaletteSwatch, kPaletteSwatch);
      });

  auto* leftPenFrame = MakeFrame(client, "fraLeft", "左", {336, 376, 62, 49});
  leftPenSwatch_ = MakeSwatch(leftPenFrame, "shpLeft", 0x202020, {8, 16});
  leftPenNumber_ = MakeReadout(leftPenFrame, "lblLeft", QStringLiteral("1"), {33, 24, 26, 17},
                               Qt::AlignRight, Backdrop::Transparent);
  auto* rightPenFrame = MakeFrame(client, "fraRight", "右", {405, 376, 60, 49});
  rightPenSwatch_ = MakeSwatch(rightPenFrame, "shpRight", kTransparentGreen, {8, 16});
  rightPenNumber_ = MakeReadout(rightPenFrame, "lblRight", QStringLiteral("0"), {33, 24, 25, 17},
                                Qt::AlignRight, Backdrop::Transparent);
  // As in the other builders, frames_ takes each frame and hoverFrames_ gives each one its hover
  // area.
  frames_ << paletteFrame << leftPenFrame << rightPenFrame;
  hoverFrames_.insert(hoverFrames_.end(), {{paletteFrame, HoverArea::Palette},
                                           {leftPenFrame, HoverArea::LeftPen},
                                           {rightPenFrame, HoverArea::RightPen}});
}

// Tab goes from the check box through the tool buttons in screen order, then to the palette, then
// through the thumbnails in slot order.
void MainWindow::SetTabOrder() {
  std::vector<QWidget*> order{followCursorColour_};
  std::array<int, kToolCount> tools{};
  std::iota(tools.begin(), tools.end(), 0);
  // Sorting by the (y, x) of each button's place gives reading order rather than tool-number
  // order: 0, 1, 9, then 3, 4, 10, and so on down to 5, 8, 11.
  std::sort(tools.begin(), tools.end(), [](int a, int b) {
    const QPoint pa = ToolButtonPlace(a);
    const QPoint pb = ToolButtonPlace(b);
    return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
  });
  for (const int tool : tools) order.push_back(toolButtons_[tool]);
  order.push_back(palette_);
  order.insert(order.end(), thumbs_.begin(), thumbs_.end());
  // Each widget is chained to the one before it, so a list of n widgets makes n - 1 links.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void MainWindow::BuildStatusBar(QWidget* client) {
  auto* rule = new EtchedRule(client);
  // A 3-pixel etched rule along the client's bottom edge, just above the status bar.
  rule->setGeometry(0, kStatusTop - 3, kClientWidth, 3);

  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName(QStringLiteral("ctlStatus"));
  statusBar_->setSizeGripEnabled(false);
  // Fixed to the full width and to the height left below kStatusTop, with no size grip.
  statusBar_->setFixedSize(kClientWidth, kClientHeight - kStatusTop);
  // Mouse events on the status bar stop here instead of reaching the window beneath, as
  // BuildControls' comment requires.
  statusBar_->setAttribute(Qt::WA_NoMousePropagation);
  setStatusBar(statusBar_);
  statusPanel_ = new QLabel(QStringLiteral("ここに指示が表示されます。"));
  // Plain text, so a help string containing markup characters is shown exactly as written.
  statusPanel_->setTextFormat(Qt::PlainText);
  statusPanel_->setObjectName(QStringLiteral("ctlStatusPanel"));
  statusPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  statusPanel_->setIndent(2);
  // Stretch 1 lets the single panel fill the bar's width.
  statusBar_->addWidget(statusPanel_, 1);
}

}  // namespace zantle
