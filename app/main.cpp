// The editor's start: the Japanese Qt texts, the state, the main window, start-up
// (palettes, then the card on the command line or a new paint), the event loop.
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "document/document_store.h"
#include "document/state.h"
#include "ui/app_icon.h"
#include "ui/fonts.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The main window ends the program itself, after asking about unsaved changes;
  // hiding it for the preview must not end it.
  QApplication::setQuitOnLastWindowClosed(false);

  // Standard buttons and the file dialogs read Japanese whatever the locale.
  QTranslator qtTexts;
  if (qtTexts.load(QStringLiteral("qtbase_ja"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }
  QApplication::setFont(zantle::UiFont());
  QApplication::setWindowIcon(zantle::AppIcon());

  // The data files sit beside the executable, also when it is started through a link.
  const QString appDir = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();

  auto state = std::make_unique<zantle::AppState>();
  zantle::MainWindow window(*state);
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (!zantle::StartUp(*state, window, appDir, zantle::CommandLineText(arguments))) return 1;
  window.show();
  window.FocusAnchor();
  return QApplication::exec();
}
