/*
 * Builds the untimed set-up the benchmark rows share: a started AppState on a recording shell, and
 * one main window per device-pixel ratio, kept in a static map. SharedWindow builds a window on
 * first request, places it on a screen of that ratio, shows it and waits until it is exposed;
 * later calls return the same window until ReleaseWindow clears the map. PaintCounter counts paint
 * events through an event filter.
 */
#include "bench/fixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <map>

#include "editor/document_store.h"
#include "tests/support/scripted_dialogs.h"
#include "ui/canvas_view_widget.h"
#include "ui/main_window.h"

namespace zantle::bench {

namespace {

// Function-local static, so the map is built on first use.
std::map<qreal, std::unique_ptr<EditorWindow>>& WindowSlots() {
  static std::map<qreal, std::unique_ptr<EditorWindow>> windows;
  return windows;
}

}  // namespace

QString ProgramDir() {
  return QCoreApplication::applicationDirPath() + QChar('/');
}

std::unique_ptr<AppState> StartedState() {
  auto state = std::make_unique<AppState>();
  testing::RecordingShell shell;
  if (!StartUp(*state, shell, ProgramDir(), QString())) return nullptr;
  return state;
}

bool PlaceOnScreenOfRatio(QWidget* widget, qreal ratio) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (qFuzzyCompare(screen->devicePixelRatio(), ratio)) {
      widget->move(screen->geometry().topLeft() + QPoint(16, 16));
      return true;
    }
  }
  return false;
}

EditorWindow* SharedWindow(qreal ratio) {
  // operator[] adds an empty slot for a new ratio; on any failure below the slot stays empty and
  // the half-built editor is destroyed, so the next call starts over.
  std::unique_ptr<EditorWindow>& slot = WindowSlots()[ratio];
  if (slot) return slot.get();
  auto editor = std::make_unique<EditorWindow>();
  editor->State = std::make_unique<AppState>();
  editor->Window = std::make_unique<MainWindow>(
      *editor->State, std::make_unique<testing::ScriptedDialogs>(editor->Script));
  if (!StartUp(*editor->State, *editor->Window, ProgramDir(), QString())) return nullptr;
  if (!PlaceOnScreenOfRatio(editor->Window.get(), ratio)) return nullptr;
  editor->Window->show();
  if (!WaitExposed(editor->Window.get())) return nullptr;
  // Confirms the window took the requested ratio after placement, since a match is only looked up
  // by screen.
  if (!qFuzzyCompare(editor->Window->devicePixelRatioF(), ratio)) return nullptr;
  editor->View = editor->Window->findChild<CanvasViewWidget*>();
  if (editor->View == nullptr) return nullptr;
  RunPendingRepaints();
  slot = std::move(editor);
  return slot.get();
}

void ReleaseWindow() {
  WindowSlots().clear();
}

void RunPendingRepaints() {
  QCoreApplication::sendPostedEvents();
}

bool WaitExposed(QWidget* widget) {
  QElapsedTimer clock;
  clock.start();
  // Each round processes events for at most 10 ms before rechecking exposure.
  while (clock.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const QWindow* window = widget->window()->windowHandle();
    if (window != nullptr && window->isExposed()) {
      QCoreApplication::processEvents();
      return true;
    }
  }
  return false;
}

PaintCounter::PaintCounter(QWidget* widget) {
  widget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint) ++count_;
  // Returning false lets the paint event still reach the widget.
  return false;
}

}  // namespace zantle::bench
