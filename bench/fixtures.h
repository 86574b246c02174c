// Set-up shared by the benchmark rows: the program's state after start-up on its own
// data files (beside this executable), and the main window shown on the current
// platform. Nothing here is timed.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "core/state.h"
#include "tests/support/recording_shell.h"

class QWidget;

namespace zantle {
class CanvasViewWidget;
class MainWindow;
}  // namespace zantle

namespace zantle::bench {

// The folder of this executable, with a trailing separator: AppDir of the rows.
QString ProgramDir();

// A state after StartUp with no command line (palettes read, a new paint from the
// template, arrow 0 on the canvas). Null when start-up failed.
std::unique_ptr<AppState> StartedState();

// The main window after StartUp, shown and exposed, its message boxes and file
// dialogs answered by Script (defaults, cancelled dialogs). Made at first use and kept until
// ReleaseWindow(), so that the window rows share one window.
struct EditorWindow {
  std::unique_ptr<AppState> State;
  testing::RecordingShell Script;  // answers and records the window's boxes and dialogs
  std::unique_ptr<MainWindow> Window;
  CanvasViewWidget* View = nullptr;  // the zoomed view inside Window
};
EditorWindow* SharedWindow(qreal ratio = 1);

// Moves a top-level widget that is not shown yet onto a screen of `ratio` device
// pixels per pixel; false when there is none.
bool PlaceOnScreenOfRatio(QWidget* widget, qreal ratio);
void ReleaseWindow();

// Delivers the repaint requests that widgets have posted, as the event loop does
// right after a handler returns: the dirty widgets paint and the window is flushed.
void RunPendingRepaints();

// Waits (events running) until `widget`'s window is exposed; false after 5 s.
bool WaitExposed(QWidget* widget);

// Counts the paint events that reach one widget.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget);
  long Count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  long count_ = 0;
};

}  // namespace zantle::bench
