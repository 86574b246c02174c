// The steps every start of the editor takes, shared by main() and the start-up
// probe of the benchmarks so that both measure and run the same thing.
#pragma once

#include <QApplication>
#include <QTranslator>

#include "core/state.h"
#include "editor/recovery_file.h"
#include "ui/window_scale.h"

namespace zantle {

class MainWindow;

// Japanese standard buttons and file dialogs whatever the locale, the interface
// font and the icon; the program ends only through the main window. `qtTexts`
// must live as long as the application.
void PrepareApplication(QTranslator& qtTexts);

// Qt's own texts, numbers, dates and file sizes in Japanese whatever the system's
// locale: the default locale becomes Japanese (Japan) and Qt's Japanese texts are
// loaded into `qtTexts` and installed when they are there. Called by
// PrepareApplication; `qtTexts` must live as long as it is installed.
void UseJapaneseLocale(QTranslator& qtTexts);

// Palettes, the offer of unsaved work left in `recovery` by an editor that is no
// longer running, then the card named on the command line or a new paint; then
// the window is shown with the focus on its check box, and the card file is
// watched from then on (MainWindow::FollowCardFile). False when start-up failed
// (already reported) and the program must end before the window shows. `argc`
// and `argv` are main()'s after QApplication has taken its own options: the
// card's name is taken from their bytes, not from Qt's decoded copy.
bool StartEditor(AppState& state, MainWindow& window, int argc, char** argv,
                 RecoveryFolder& recovery);

}  // namespace zantle
