// The main window's life: making it (the controls, menus and watchers, each built
// in a file of its own), closing it and ending the program.
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>

#include "editor/card_watch.h"
#include "editor/commands.h"
#include "ui/about_box.h"
#include "ui/app_icon.h"
#include "ui/fonts.h"
#include "ui/preview_window.h"

namespace zantle {

MainWindow::MainWindow(AppState& state, std::unique_ptr<Dialogs> dialogs)
    : state_(state), dialogs_(std::move(dialogs)) {
  if (!dialogs_) dialogs_ = MakeWindowDialogs(this, [this] { return state_.LastFilePath; });
  setObjectName(QStringLiteral("frmMain"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Zantle - 新規ペイントデータ[*]"));
  setWindowIcon(AppIcon());
  setFont(UiFont());
  BuildControls();
  BuildMenus();
  BuildKeys();
  WatchClipboard();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  WatchHover(centralWidget());
  WatchDrops(centralWidget());
  WatchFocusAnchor();
  ConnectSessionEnd();
}

MainWindow::~MainWindow() {
  if (preview_) delete preview_.data();
}

void MainWindow::FollowCardFile() {
  if (cardWatch_) return;
  // A change waits while a box, a dialog, a menu or the preview is up, or a
  // command runs: it is followed on the first look after.
  cardWatch_ = std::make_unique<CardWatch>(state_, *this, [this] {
    return QApplication::activeModalWidget() == nullptr &&
           QApplication::activePopupWidget() == nullptr && !busy_ && !preview_ && !quitting_;
  });
  cardWatch_->Start();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The session's end closes the window from inside the program (not spontaneous);
  // the window system's close (the close box, the keyboard) is the user's, who is
  // still at work when the log-off did not happen.
  const bool agreed = quitting_ || (sessionEndAgreed_ && !event->spontaneous());
  if (!agreed) {
    sessionEndAgreed_ = false;
    if (!AskUnsavedWork(state_, *this)) {
      event->ignore();
      return;
    }
  }
  quitting_ = true;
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
