// Keys of the main window that no menu item carries: each runs one model
// operation, as its mouse or menu counterpart would.
#include <QKeyEvent>

#include "arrows/arrow_slots.h"
#include "ui/main_window.h"

namespace zantle {

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Esc reaches the window from the focused control, which leaves it alone; not a
  // shortcut, so that it never takes Esc from the About box or the preview window.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    CancelArmedMode(state_, *this);
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace zantle
