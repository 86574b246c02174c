// Starts the editor exactly as its main() does, with the same command line, and
// prints kPaintedLine on stdout once the main window has been shown and its first
// paint has finished; then it ends the program normally and prints its peak resident
// memory (VmHWM, which counts this program's own pages only, from its exec on). The
// start-up rows of the benchmark program time it from launch to the painted line.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QWidget>
#include <cstdio>

#include "ui/editor_start.h"

namespace {

constexpr char kPaintedLine[] = "zantle-probe: painted\n";

// The "VmHWM: N kB" line of /proc/self/status as "zantle-probe: peak-kb N".
void PrintPeak() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) {
      const QByteArray kb = line.mid(6).trimmed().split(' ').value(0);
      std::printf("zantle-probe: peak-kb %s\n", kb.constData());
      std::fflush(stdout);
    }
  }
}

// Watches every paint event of the application. The first one that reaches the
// main window or a control in it starts that window's first repaint; the report is
// queued behind it, so it is written once the whole window is painted and flushed.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
      seen_ = true;
      QMetaObject::invokeMethod(
          qApp,
          [] {
            std::fputs(kPaintedLine, stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget* window_;
  bool seen_ = false;
};

}  // namespace

// The editor's own run (app/main.cpp), with the first-paint watch.
int main(int argc, char** argv) {
  const int code = zantle::RunEditor(argc, argv, [](QWidget& window) {
    // A child of the window: it goes with the window, before the application.
    qApp->installEventFilter(new FirstPaint(&window));
  });
  PrintPeak();
  return code;
}
