// The desktop session ending (log-off or shutdown) counts as closing the main
// window: with unsaved changes it asks first, and Cancel asks the session manager
// to stop the log-off.
#include <QGuiApplication>

#include "editor/commands.h"
#include "ui/main_window.h"

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

namespace zantle {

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

}  // namespace zantle
