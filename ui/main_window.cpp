#include "ui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QStatusBar>

#include "arrows/arrow_slots.h"
#include "canvas/colour_table.h"
#include "editor/commands.h"
#include "editor/status_help.h"
#include "editor/tool_selection.h"
#include "ui/about_box.h"
#include "ui/app_icon.h"
#include "ui/canvas_view_widget.h"
#include "ui/etched_frame.h"
#include "ui/file_drop.h"
#include "ui/fonts.h"
#include "ui/hover_status.h"
#include "ui/mouse_buttons.h"
#include "ui/picture_box.h"
#include "ui/preview_window.h"
#include "ui/raster_images.h"
#include "ui/readout_label.h"
#include "ui/shapes.h"
#include "ui/tool_pictures.h"

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

namespace zantle {

namespace {

// Tool numbers of the toolbox grid: rows at y = 24 + 40 r, columns at x = 8 + 40 c
// inside the frame "ツールボックス".
constexpr int kToolGrid[5][3] = {{0, 1, 9}, {3, 4, 10}, {6, 7, 2}, {12, 13, 14}, {5, 8, 11}};

QPoint ToolButtonPlace(int tool) {
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 3; ++c) {
      if (kToolGrid[r][c] == tool) return {8 + 40 * c, 24 + 40 * r};
    }
  }
  return {8, 24};
}

const char* const kSlotNames[kSlots] = {"←(1P)", "↓(1P)", "↑(1P)", "→(1P)",
                                        "←(2P)", "↓(2P)", "↑(2P)", "→(2P)"};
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

EtchedFrame* MakeFrame(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* frame = new EtchedFrame(parent, QString::fromUtf8(caption));
  frame->setObjectName(QLatin1String(name));
  frame->setGeometry(place);
  return frame;
}

QLabel* MakeReadout(QWidget* parent, const char* name, const QString& text, QRect place,
                    Qt::Alignment align) {
  auto* label = new ReadoutLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(ReadoutFont());
  label->setAlignment(align | Qt::AlignVCenter);
  label->setGeometry(place);
  // Opaque: a new reading on every mouse move repaints the label alone, not the
  // frame behind it as well.
  label->setAutoFillBackground(true);
  return label;
}

Swatch* MakeSwatch(QWidget* parent, const char* name, Rgb colour, QPoint place) {
  auto* swatch = new Swatch(parent, colour);
  swatch->setObjectName(QLatin1String(name));
  swatch->setGeometry(QRect(place, QSize(25, 25)));
  return swatch;
}

}  // namespace

MainWindow::MainWindow(AppState& state, std::unique_ptr<Dialogs> dialogs)
    : state_(state), dialogs_(std::move(dialogs)) {
  if (!dialogs_) dialogs_ = MakeWindowDialogs(this);
  setObjectName(QStringLiteral("frmMain"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Zantle - 新規ペイントデータ"));
  setWindowIcon(AppIcon());
  setFont(UiFont());
  BuildControls();
  BuildMenus();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  ConnectSessionEnd();
}

MainWindow::~MainWindow() {
  if (preview_) delete preview_.data();
}

void MainWindow::BuildControls() {
  // The client area above the status bar; the status bar is the window's own, so
  // that nothing over it reaches the drop targets beneath.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(kClientWidth, kStatusTop);
  setCentralWidget(client);

  BuildDrawFrames(client);
  BuildArrowList(client);
  BuildToolBox(client);
  BuildPens(client);
  BuildStatusBar(client);

  // Only the window background and the frames themselves have hover texts; every
  // other control keeps its mouse moves from reaching the area beneath it.
  for (QWidget* w : client->findChildren<QWidget*>()) w->setAttribute(Qt::WA_NoMousePropagation);
  WatchHover(client);
  WatchDrops(client);
  chkGetPoint_->installEventFilter(this);
}

void MainWindow::BuildDrawFrames(QWidget* client) {
  auto* fraDraw = MakeFrame(client, "fraDraw", "矢印編集", {1, 0, 328, 313});
  picDraw_ = new CanvasViewWidget(state_, *this, fraDraw);
  picDraw_->setObjectName(QStringLiteral("picDraw"));
  picDraw_->move(19, 16);

  auto* fraDrawTmp = MakeFrame(client, "fraDrawTmp", "実寸", {1, 317, 57, 49});
  picDrawTmp_ = new PictureBox(fraDrawTmp, {kSide, kSide});
  picDrawTmp_->setObjectName(QStringLiteral("picDrawTmp"));
  picDrawTmp_->move(12, 13);
  picDrawTmp_->SetImage(SurfaceImage(state_.DrawTmp));

  auto* fraPoint = MakeFrame(client, "fraPoint", "カーソル位置の色", {64, 317, 129, 49});
  shpPoint_ = MakeSwatch(fraPoint, "shpPoint", kTransparentGreen, {8, 16});
  lblPoint_ =
      MakeReadout(fraPoint, "lblPoint", QStringLiteral("0"), {30, 24, 28, 17}, Qt::AlignRight);
  chkGetPoint_ = new QCheckBox(QStringLiteral("取得する"), fraPoint);
  chkGetPoint_->setObjectName(QStringLiteral("chkGetPoint"));
  chkGetPoint_->setGeometry(60, 24, 67, 17);
  chkGetPoint_->setChecked(true);
  chkGetPoint_->setToolTip(
      QStringLiteral("チェックをはずすと、カーソル位置にある色を取得しなくなります。"));

  auto* fraXY = MakeFrame(client, "fraXY", "カーソル位置", {200, 317, 129, 49});
  lblX_ = MakeReadout(fraXY, "lblX", QStringLiteral("X : 0"), {8, 21, 57, 17}, Qt::AlignLeft);
  lblY_ = MakeReadout(fraXY, "lblY", QStringLiteral("Y : 0"), {67, 21, 52, 17}, Qt::AlignLeft);
  frames_ << fraDraw << fraDrawTmp << fraPoint << fraXY;
}

void MainWindow::BuildArrowList(QWidget* client) {
  fraArrow_ = MakeFrame(client, "fraArrow", "矢印一覧", {1, 368, 328, 56});
  for (int slot = 0; slot < kSlots; ++slot) {
    auto* thumb = new PictureBox(fraArrow_, {kSide, kSide});
    thumb->setObjectName(QStringLiteral("picArrow%1").arg(slot));
    thumb->move(8 + 40 * slot, 16);
    thumb->setToolTip(QString::fromUtf8(kSlotNames[slot]));
    thumb->OnPress = [this, slot](QMouseEvent*) { ThumbPress(state_, *this, slot); };
    thumb->OnRelease = [this, slot](QMouseEvent*) { ThumbRelease(state_, *this, slot); };
    thumb->OnDoubleClick = [this, slot](QMouseEvent*) { ThumbDoubleClick(state_, *this, slot); };
    picArrow_[slot] = thumb;
    RepaintThumb(slot);
  }
  shpArrow_ = new HighlightFrame(fraArrow_);
  shpArrow_->setObjectName(QStringLiteral("shpArrow"));
  shpArrow_->move(8, 16);
  shpArrow_->hide();
  frames_ << fraArrow_;
}

void MainWindow::BuildToolBox(QWidget* client) {
  fraToolBox_ = MakeFrame(client, "fraToolBox", "ツールボックス", {336, 0, 129, 305});
  for (int tool = 0; tool < kToolCount; ++tool) {
    auto* button = new PictureBox(fraToolBox_, {kToolButtonSize, kToolButtonSize});
    button->setObjectName(QStringLiteral("imgTool%1").arg(tool));
    button->move(ToolButtonPlace(tool));
    button->SetImage(ToolPicture(tool));
    button->setToolTip(QString::fromUtf8(kToolTips[tool]));
    button->OnPress = [this, tool](QMouseEvent* e) {
      SelectTool(state_, *this, tool, ButtonBit(e->button()));
    };
    imgTool_[tool] = button;
  }
  shpTool_ = new HighlightFrame(fraToolBox_);
  shpTool_->setObjectName(QStringLiteral("shpTool"));
  shpTool_->move(ToolButtonPlace(kToolFreehand));
  frames_ << fraToolBox_;
}

void MainWindow::BuildPens(QWidget* client) {
  auto* fraPalette = MakeFrame(client, "fraPalette", "パレット", {336, 312, 129, 57});
  picPalette_ = new PictureBox(fraPalette, {kPaletteWidth, kPaletteHeight});
  picPalette_->setObjectName(QStringLiteral("picPalette"));
  picPalette_->move(8, 16);
  picPalette_->SetImage(PaletteImage());
  picPalette_->OnPress = [this](QMouseEvent* e) {
    const Cell swatch = CellAt(e->position(), kPaletteWidth / 7);
    const unsigned changed = ChoosePenColour(state_, swatch.x, swatch.y, ButtonBit(e->button()));
    if (changed & kLeftButton) ShowPen(0);
    if (changed & kRightButton) ShowPen(1);
  };

  auto* fraLeft = MakeFrame(client, "fraLeft", "左", {336, 376, 62, 49});
  shpLeft_ = MakeSwatch(fraLeft, "shpLeft", 0x202020, {8, 16});
  lblLeft_ = MakeReadout(fraLeft, "lblLeft", QStringLiteral("1"), {33, 24, 26, 17}, Qt::AlignRight);
  auto* fraRight = MakeFrame(client, "fraRight", "右", {405, 376, 60, 49});
  shpRight_ = MakeSwatch(fraRight, "shpRight", kTransparentGreen, {8, 16});
  lblRight_ =
      MakeReadout(fraRight, "lblRight", QStringLiteral("0"), {33, 24, 25, 17}, Qt::AlignRight);
  frames_ << fraPalette << fraLeft << fraRight;
}

void MainWindow::BuildStatusBar(QWidget* client) {
  auto* rule = new EtchedRule(client);
  rule->setGeometry(0, kStatusTop - 3, kClientWidth, 3);

  ctlStatus_ = new QStatusBar(this);
  ctlStatus_->setObjectName(QStringLiteral("ctlStatus"));
  ctlStatus_->setSizeGripEnabled(false);
  ctlStatus_->setFixedSize(kClientWidth, kClientHeight - kStatusTop);
  ctlStatus_->setAttribute(Qt::WA_NoMousePropagation);
  setStatusBar(ctlStatus_);
  statusPanel_ = new QLabel(QStringLiteral("ここに指示が表示されます。"));
  statusPanel_->setObjectName(QStringLiteral("ctlStatusPanel"));
  statusPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  statusPanel_->setIndent(2);
  ctlStatus_->addWidget(statusPanel_, 1);
  // Takes drags only to refuse them (eventFilter): a file dropped on the status bar
  // is not opened.
  ctlStatus_->setAcceptDrops(true);
  ctlStatus_->installEventFilter(this);
}

void MainWindow::WatchHover(QWidget* client) {
  hover_ = new HoverStatus(this, [this](const QString& text) { ShowStatus(text); });
  const auto text = [this](HoverArea area) {
    return [this, area] { return HoverText(state_, area, lblPoint_->text().trimmed().toInt()); };
  };
  hover_->Watch(client, text(HoverArea::Window));
  const std::pair<const char*, HoverArea> areas[] = {
      {"fraToolBox", HoverArea::ToolBox},   {"fraPalette", HoverArea::Palette},
      {"fraXY", HoverArea::CursorXY},       {"fraDraw", HoverArea::Draw},
      {"fraLeft", HoverArea::LeftPen},      {"fraRight", HoverArea::RightPen},
      {"fraPoint", HoverArea::PointColour}, {"fraArrow", HoverArea::ArrowList}};
  for (const auto& [name, area] : areas) {
    hover_->Watch(client->findChild<EtchedFrame*>(QLatin1String(name)), text(area));
  }
  for (int tool = 0; tool < kToolCount; ++tool) {
    hover_->Watch(imgTool_[tool], [tool] { return ToolHelpText(tool); });
  }
}

void MainWindow::WatchDrops(QWidget* client) {
  auto* drops = new FileDropFilter(this, [this](const QStringList& files) {
    DropFiles(state_, *this, files);
    FocusAnchor();
  });
  QList<QWidget*> targets{client, picDraw_,  picDrawTmp_, picPalette_, lblX_,
                          lblY_,  lblPoint_, lblLeft_,    lblRight_,   chkGetPoint_};
  for (EtchedFrame* frame : frames_) targets << frame;
  for (PictureBox* thumb : picArrow_) targets << thumb;
  for (PictureBox* button : imgTool_) targets << button;
  for (QWidget* target : targets) drops->Watch(target);
}

void MainWindow::ConnectSessionEnd() {
#ifndef QT_NO_SESSIONMANAGER
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    if (quitting_ || !manager.allowsInteraction()) return;
    const bool goOn = AskSaveChanges(state_, *this);
    manager.release();
    if (goOn) {
      quitting_ = true;
    } else {
      manager.cancel();
    }
  });
#endif
}

void MainWindow::FocusAnchor() {
  if (chkGetPoint_->isVisible()) activateWindow();
  chkGetPoint_->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ctlStatus_) {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        static_cast<QDropEvent*>(event)->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return true;
      default:
        return QMainWindow::eventFilter(watched, event);
    }
  }
  if (watched == chkGetPoint_ && event->type() == QEvent::FocusOut && !state_.DialogShown &&
      !quitting_) {
    // Focus that moves to another control of this window comes back at once; a
    // window change, a popup or the menu bar keeps the focus where it goes.
    switch (static_cast<QFocusEvent*>(event)->reason()) {
      case Qt::ActiveWindowFocusReason:
      case Qt::PopupFocusReason:
      case Qt::MenuBarFocusReason:
        break;
      default:
        chkGetPoint_->setFocus(Qt::OtherFocusReason);
        break;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ShowPen(int pen) {
  const ColourIndex code = state_.PenColours[pen];
  (pen == 0 ? shpLeft_ : shpRight_)->SetColour(DisplayColour(code));
  (pen == 0 ? lblLeft_ : lblRight_)->setText(NumberText(code));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!quitting_) {
    if (!AskSaveChanges(state_, *this)) {
      event->ignore();
      return;
    }
    quitting_ = true;
  }
  event->accept();
  CloseOthersAndQuit();
}

void MainWindow::Exit() {
  if (!CommandExit(state_, *this)) return;
  quitting_ = true;
  close();
}

void MainWindow::CloseOthersAndQuit() {
  if (about_) about_->close();
  if (preview_) preview_->close();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != this && window->isVisible()) window->close();
  }
  QCoreApplication::quit();
}

}  // namespace zantle
