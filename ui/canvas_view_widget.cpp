#include "ui/canvas_view_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "canvas/drawing_tools.h"
#include "ui/mouse_buttons.h"
#include "ui/raster_images.h"

namespace zantle {

const QImage& GridOverlay() {
  static const QImage overlay = [] {
    QImage image(kGridViewSize, kGridViewSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QColor navy(0x00, 0x00, 0x80);
    const QColor red(0xFF, 0x00, 0x00);
    for (int i = 0; i <= kViewSize; i += kZoom) {
      painter.fillRect(i, 0, 1, kGridViewSize, navy);
      painter.fillRect(0, i, kGridViewSize, 1, navy);
    }
    const int centre = kViewSize / 2;
    painter.fillRect(centre, 0, 1, kGridViewSize, red);
    painter.fillRect(0, centre, kGridViewSize, 1, red);
    return image;
  }();
  return overlay;
}

CanvasViewWidget::CanvasViewWidget(AppState& state, Shell& shell, QWidget* parent)
    : QWidget(parent), state_(state), shell_(shell) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  Refresh();
}

void CanvasViewWidget::Refresh() {
  const int size = state_.GridOn ? kGridViewSize : kViewSize;
  if (view_.width() != size) view_ = QImage(size, size, QImage::Format_RGB32);
  {
    QPainter painter(&view_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(0, 0, kViewSize, kViewSize), SurfaceImage(state_.DrawTmp));
    if (state_.GridOn) {
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      painter.drawImage(0, 0, GridOverlay());
    }
  }
  setFixedSize(size, size);
  update();
}

void CanvasViewWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, view_);
}

void CanvasViewWidget::mousePressEvent(QMouseEvent* event) {
  if (const unsigned button = ButtonBit(event->button())) {
    CanvasPress(state_, shell_, CellAt(event->position(), kZoom), button);
  }
}

void CanvasViewWidget::mouseMoveEvent(QMouseEvent* event) {
  CanvasMove(state_, shell_, CellAt(event->position(), kZoom), ButtonMask(event->buttons()));
}

void CanvasViewWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (const unsigned button = ButtonBit(event->button())) {
    CanvasRelease(state_, shell_, CellAt(event->position(), kZoom), button);
  }
}

}  // namespace zantle
