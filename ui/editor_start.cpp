#include "ui/editor_start.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include "editor/document_store.h"
#include "ui/app_icon.h"
#include "ui/fonts.h"
#include "ui/main_window.h"

namespace zantle {

void UseJapaneseLocale(QTranslator& qtTexts) {
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  if (qtTexts.load(QStringLiteral("qtbase_ja"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }
}

void PrepareApplication(QTranslator& qtTexts) {
  // Qt has taken the scale while the application object was made, and keeps it.
  RestoreOuterWindowScale();
  // The main window ends the program itself, after asking about unsaved changes;
  // hiding it for the preview must not end it.
  QApplication::setQuitOnLastWindowClosed(false);
  UseJapaneseLocale(qtTexts);
  QApplication::setFont(UiFont());
  QApplication::setWindowIcon(AppIcon());
}

bool StartEditor(AppState& state, MainWindow& window, int argc, char** argv,
                 RecoveryFolder& recovery) {
  // The data files sit beside the executable, also when it is started through a link.
  const QString appDir = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
  QList<QByteArray> arguments;
  for (int i = 1; i < argc; ++i) arguments << QByteArray(argv[i]);
  if (!StartUp(state, window, appDir, CommandLineFromBytes(arguments), &recovery)) return false;
  window.show();
  window.FocusAnchor();
  window.FollowCardFile();
  return true;
}

}  // namespace zantle
