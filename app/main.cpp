// The editor's start: the application object, the state, the main window, start-up
// (palettes, unsaved work left by a crash, then the card on the command line or a
// new paint), the recovery file kept while the event loop runs.
#include <QApplication>
#include <QTranslator>
#include <memory>

#include "core/state.h"
#include "editor/recovery_file.h"
#include "editor/recovery_keeper.h"
#include "ui/editor_start.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  zantle::ApplyStoredWindowScale();
  QApplication app(argc, argv);
  QTranslator qtTexts;
  zantle::PrepareApplication(qtTexts);
  auto state = std::make_unique<zantle::AppState>();
  zantle::MainWindow window(*state);
  zantle::RecoveryFolder recovery(zantle::RecoveryFolder::DefaultPath());
  // QApplication has taken its own options out of argc and argv.
  if (!zantle::StartEditor(*state, window, argc, argv, recovery)) return 1;
  zantle::RecoveryKeeper keeper(*state, recovery);
  keeper.Start();
  const int code = QApplication::exec();
  // The event loop ends only once the unsaved-changes prompt said go on: whatever
  // was unsaved then, the user chose to leave it.
  keeper.Stop();
  recovery.EndCleanly();
  return code;
}
