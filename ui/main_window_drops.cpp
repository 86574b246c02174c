// Card files dropped on the main window: the client area, every frame and every
// control in it take them; the status bar refuses them.
#include <QCheckBox>
#include <QLabel>
#include <QStatusBar>

#include "editor/commands.h"
#include "ui/canvas_view_widget.h"
#include "ui/etched_frame.h"
#include "ui/file_drop.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

namespace zantle {

void MainWindow::WatchDrops(QWidget* client) {
  auto* drops = new FileDropFilter(this, [this](const QStringList& files) {
    DropFiles(state_, *this, files);
    FocusAnchor();
  });
  QList<QWidget*> targets{client,          canvasView_,        actualSize_,         palette_,
                          cursorColumn_,   cursorRow_,         cursorColourNumber_, leftPenNumber_,
                          rightPenNumber_, followCursorColour_};
  for (EtchedFrame* frame : frames_) targets << frame;
  for (PictureBox* thumb : thumbs_) targets << thumb;
  for (PictureBox* button : toolButtons_) targets << button;
  for (QWidget* target : targets) drops->Watch(target);
  drops->Refuse(statusBar_);
}

}  // namespace zantle
