#include "ui/window_scale.h"

#include <QtGui/private/qhighdpiscaling_p.h>

#include <QApplication>
#include <QBackingStore>
#include <QByteArray>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "editor/view_settings.h"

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

// The scale the environment asks Qt for: its QT_SCALE_FACTOR when that is a
// positive number, else 1.
double EnvironmentScale() {
  bool ok = false;
  const double factor = qgetenv(kScaleVariable).toDouble(&ok);
  return ok && factor > 0 ? factor : 1.0;
}

// Qt warns when the scale changes while windows exist, because those keep their
// native windows at the old size; ShowWindowsAtScale makes them anew, so that
// one warning is passed over while the scale is set.
QtMessageHandler g_passedOn = nullptr;
void PassOverScaleWarning(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("QHighDpiScaling::"))) return;
  if (g_passedOn != nullptr) g_passedOn(type, context, message);
}

// A shown top-level window and where its frame stood.
struct ShownWindow {
  QPointer<QWidget> Widget;
  QPoint Place;
};

// `place` moved just enough that a frame of `size` there stays on `screen`, or
// at least its top-left corner when the frame is larger than the screen.
QPoint OnScreen(QPoint place, QSize size, const QScreen* screen) {
  const QRect room = screen->availableGeometry();
  return {std::max(room.left(), std::min(place.x(), room.right() + 1 - size.width())),
          std::max(room.top(), std::min(place.y(), room.bottom() + 1 - size.height()))};
}

// Makes the native window of the hidden top-level `w` anew, with a buffer that
// has the present scale.
void Remake(QWidget* w) {
  w->windowHandle()->destroy();
  if (QBackingStore* buffer = w->backingStore()) buffer->resize(w->size());
}

}  // namespace

void ApplyStoredWindowScale() {
  const int percent = StoredWindowScale();
  if (percent == 100) return;
  const QByteArray outer = qgetenv(kScaleVariable);
  g_outerScale = {true, qEnvironmentVariableIsSet(kScaleVariable), outer};
  qputenv(kScaleVariable, QByteArray::number(EnvironmentScale() * percent / 100.0));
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

void ShowWindowsAtScale(int percent) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary == nullptr) return;
  const qreal before = QHighDpiScaling::factor(primary);
  g_passedOn = qInstallMessageHandler(PassOverScaleWarning);
  QHighDpiScaling::setGlobalFactor(EnvironmentScale() * percent / 100.0);
  qInstallMessageHandler(g_passedOn);
  // The scale the windows already have: nothing to make anew.
  if (qFuzzyCompare(QHighDpiScaling::factor(primary), before)) return;

  // Places are kept in the scaled screen's pixels, which the change leaves alone.
  QWidget* focus = QApplication::focusWidget();
  QWidget* active = QApplication::activeWindow();
  std::vector<ShownWindow> shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->windowHandle() != nullptr) shown.push_back({w, w->pos()});
  }

  // A native window keeps the size, size limits and buffer it was made with: each
  // is made anew at the new scale, the hidden ones (menus, dialogs) before they
  // show again. The shown ones keep their place in the scaled screen, as at a
  // start at this scale, so that they stand beside each other as before; one that
  // would now reach past the screen's edge moves in.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() && w->windowHandle() != nullptr) Remake(w);
  }
  for (const ShownWindow& s : shown) {
    if (s.Widget.isNull()) continue;
    QWidget* w = s.Widget;
    w->hide();
    Remake(w);
    w->move(s.Place);
    w->show();
    w->move(OnScreen(s.Place, w->frameGeometry().size(), w->screen()));
    w->update();
  }
  if (active != nullptr && active->isVisible()) active->activateWindow();
  if (focus != nullptr && focus->isVisible()) focus->setFocus();
}

}  // namespace zantle
