#include "ui/editor_start.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include "editor/document_store.h"
#include "editor/view_settings.h"
#include "ui/app_icon.h"
#include "ui/fonts.h"
#include "ui/main_window.h"

namespace zantle {

namespace {

constexpr char kScaleVariable[] = "QT_SCALE_FACTOR";

// The environment's own QT_SCALE_FACTOR while ApplyStoredWindowScale has put the
// editor's in its place; restored once the application object has read it.
struct OuterScale {
  bool Replaced = false;
  bool WasSet = false;
  QByteArray Value;
};
OuterScale g_outerScale;

}  // namespace

void ApplyStoredWindowScale() {
  const int percent = StoredWindowScale();
  if (percent == 100) return;
  const QByteArray outer = qgetenv(kScaleVariable);
  bool ok = false;
  const double outerFactor = outer.toDouble(&ok);
  const double factor = (ok && outerFactor > 0 ? outerFactor : 1.0) * percent / 100.0;
  g_outerScale = {true, qEnvironmentVariableIsSet(kScaleVariable), outer};
  qputenv(kScaleVariable, QByteArray::number(factor));
}

void UseJapaneseLocale(QTranslator& qtTexts) {
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  if (qtTexts.load(QStringLiteral("qtbase_ja"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }
}

void RestoreOuterWindowScale() {
  if (!g_outerScale.Replaced) return;
  if (g_outerScale.WasSet) {
    qputenv(kScaleVariable, g_outerScale.Value);
  } else {
    qunsetenv(kScaleVariable);
  }
  g_outerScale = {};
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
