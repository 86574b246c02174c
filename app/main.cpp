// The editor's start: the application object, the state, the main window, start-up
// (palettes, then the card on the command line or a new paint), the event loop.
#include <QApplication>
#include <QTranslator>
#include <memory>

#include "core/state.h"
#include "ui/editor_start.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTranslator qtTexts;
  zantle::PrepareApplication(qtTexts);
  auto state = std::make_unique<zantle::AppState>();
  zantle::MainWindow window(*state);
  // QApplication has taken its own options out of argc and argv.
  if (!zantle::StartEditor(*state, window, argc, argv)) return 1;
  return QApplication::exec();
}
