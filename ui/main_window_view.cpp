// The menu "表示(&V)": the scale of the windows and the size of the preview, both
// used at once and kept for the next start, the live view and the game's colours
// on the canvas.
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "editor/status_help.h"
#include "editor/view_settings.h"
#include "ui/main_window.h"
#include "ui/preview_window.h"
#include "ui/window_scale.h"

namespace zantle {

namespace {

// A checkable item of `group`, checked when `checked`; `run` runs when it is chosen.
QAction* AddChoice(QMenu* menu, QActionGroup* group, const QString& name, const QString& caption,
                   const QString& tip, bool checked, std::function<void()> run) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  action->setCheckable(true);
  action->setChecked(checked);
  action->setStatusTip(tip);
  group->addAction(action);
  QObject::connect(action, &QAction::triggered, menu, std::move(run));
  return action;
}

}  // namespace

void MainWindow::BuildViewMenu(QMenuBar* bar) {
  QMenu* view = bar->addMenu(QStringLiteral("表示(&V)"));
  view->setObjectName(QStringLiteral("mnuView"));

  QMenu* scales = view->addMenu(QStringLiteral("ウインドウの大きさ(&W)"));
  scales->setObjectName(QStringLiteral("mnuView_Scale"));
  auto* scaleGroup = new QActionGroup(scales);
  const int storedScale = StoredWindowScale();
  // The access key of each scale is its leading digit, 5 for 150 %.
  for (const int percent : kWindowScales) {
    const QChar key = percent == 150 ? u'5' : QChar(u'0' + percent / 100);
    AddChoice(scales, scaleGroup, QStringLiteral("mnuView_Scale%1").arg(percent),
              QStringLiteral("%1%(&%2)").arg(percent).arg(key),
              QStringLiteral("ウインドウの大きさを変えます。"), percent == storedScale,
              [this, percent] {
                ShowStatus(StoreWindowScale(percent) ? WindowScaleNote(percent)
                                                     : SettingsWriteFailureNote());
                // Once the menu has closed: its own window is made anew as well.
                QTimer::singleShot(0, this, [percent] { ShowWindowsAtScale(percent); });
              });
  }

  previewZoom_ = StoredPreviewZoom();
  QMenu* zooms = view->addMenu(QStringLiteral("プレビューの大きさ(&P)"));
  zooms->setObjectName(QStringLiteral("mnuView_PreviewSize"));
  auto* zoomGroup = new QActionGroup(zooms);
  for (int zoom = 1; zoom <= kMaxPreviewZoom; ++zoom) {
    AddChoice(zooms, zoomGroup, QStringLiteral("mnuView_Preview%1").arg(zoom),
              zoom == 1 ? QStringLiteral("等倍(&1)") : QStringLiteral("%1倍(&%1)").arg(zoom),
              QStringLiteral("プレビューウインドウの大きさを変えます。"), zoom == previewZoom_,
              [this, zoom] {
                const bool stored = StorePreviewZoom(zoom);
                previewZoom_ = zoom;
                if (preview_) preview_->SetZoom(zoom);
                ShowStatus(stored ? PreviewZoomNote(zoom) : SettingsWriteFailureNote());
              });
  }

  view->addSeparator();
  liveViewAction_ = view->addAction(QStringLiteral("ライブビュー(&L)"));
  liveViewAction_->setObjectName(QStringLiteral("mnuView_LiveView"));
  liveViewAction_->setShortcut(QKeySequence(Qt::Key_F4));
  liveViewAction_->setCheckable(true);
  liveViewAction_->setStatusTip(AnimationCommandHelpText(AnimationCommand::LiveView));
  connect(liveViewAction_, &QAction::triggered, this, [this](bool on) { ShowLiveView(on); });
  gameColoursAction_ = view->addAction(QStringLiteral("ゲームの色で表示(&G)"));
  gameColoursAction_->setObjectName(QStringLiteral("mnuView_GameColours"));
  gameColoursAction_->setCheckable(true);
  gameColoursAction_->setStatusTip(AnimationCommandHelpText(AnimationCommand::GameColours));
  connect(gameColoursAction_, &QAction::triggered, this, [this](bool on) {
    StoreGameColours(on);
    SetGameColours(on);
  });
  connect(&animationTimer_, &QTimer::timeout, this, &MainWindow::AnimationTick);
  if (StoredGameColours()) SetGameColours(true);
}

}  // namespace zantle
