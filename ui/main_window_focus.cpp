// The focus anchor: the check box "取得する" keeps the keyboard focus, so that the
// space bar ticks it, unless Tab takes the focus on, the About box or the preview
// is up or the program is ending.
#include <QCheckBox>
#include <QFocusEvent>

#include "ui/main_window.h"

namespace zantle {

void MainWindow::FocusAnchor() {
  if (followCursorColour_->isVisible()) activateWindow();
  followCursorColour_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::WatchFocusAnchor() {
  followCursorColour_->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == followCursorColour_ && event->type() == QEvent::FocusOut && !state_.DialogShown &&
      !quitting_) {
    // Focus that moves to another control of this window comes back at once; a
    // window change, a popup, the menu bar and Tab keep the focus where it goes.
    switch (static_cast<QFocusEvent*>(event)->reason()) {
      case Qt::ActiveWindowFocusReason:
      case Qt::PopupFocusReason:
      case Qt::MenuBarFocusReason:
      case Qt::TabFocusReason:
      case Qt::BacktabFocusReason:
        break;
      default:
        followCursorColour_->setFocus(Qt::OtherFocusReason);
        break;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace zantle
