// Files dropped on the main window: the client area, every frame and every control
// in it take them; the status bar refuses them. A card opens as the document, a
// picture file goes into the canvas.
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
    DropFiles(state_, *this, files, [this](const QString& picture) {
      ReadPictureIntoCanvas(picture, QStringLiteral("画像を読み込む"));
    });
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
