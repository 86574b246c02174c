// Status-bar help while the pointer moves over the main window: the window's own
// background, the frames and the toolbox buttons each give their text; every other
// control keeps the status bar as it is.
#include <QLabel>

#include "editor/status_help.h"
#include "ui/etched_frame.h"
#include "ui/hover_status.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "wording/wording.h"

namespace zantle {

void MainWindow::WatchHover(QWidget* client) {
  // Only the window background and the frames themselves have hover texts; every
  // other control keeps its mouse moves from reaching the area beneath it.
  for (QWidget* w : client->findChildren<QWidget*>()) w->setAttribute(Qt::WA_NoMousePropagation);

  hover_ = new HoverStatus(this, [this](const QString& text) { ShowStatus(text); });
  const auto text = [this](HoverArea area) {
    return [this, area] {
      return Word(HoverText(state_, area, cursorColourNumber_->text().trimmed().toInt()));
    };
  };
  hover_->Watch(client, text(HoverArea::Window));
  for (const auto& [frame, area] : hoverFrames_) hover_->Watch(frame, text(area));
  for (int tool = 0; tool < kToolCount; ++tool) {
    hover_->Watch(toolButtons_[tool], [tool] { return Word(ToolHelpText(tool)); });
  }
}

}  // namespace zantle
