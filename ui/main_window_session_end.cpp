// The desktop session ending (log-off or shutdown) counts as closing the main
// window: with unsaved work it asks first, and a stop asks the session manager
// to stop the log-off. Going on does not end the program by itself: the session
// manager may still call the log-off off (another program refused), and then the
// window goes on as before.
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
    // allowsInteraction() waits for the manager's leave to ask; release() gives
    // the turn back once the question is answered.
    const bool mayAsk = !quitting_ && manager.allowsInteraction();
    const bool goOn = SessionMayEnd(mayAsk);
    if (mayAsk) manager.release();
    if (!goOn) manager.cancel();
  });
#endif
}

bool MainWindow::SessionMayEnd(bool mayAsk) {
  sessionEndAgreed_ = false;
  if (quitting_ || !mayAsk) return true;
  if (!AskUnsavedWork(state_, *this)) return false;
  sessionEndAgreed_ = true;
  return true;
}

}  // namespace zantle
