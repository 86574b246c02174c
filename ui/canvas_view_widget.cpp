#include "ui/canvas_view_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "canvas/drawing_tools.h"
#include "ui/mouse_buttons.h"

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

namespace {

// Builds the view from the surface: the stretching copy, where surface pixel (x, y)
// becomes the kZoom x kZoom block at (kZoom x, kZoom y), and while `grid` the lines
// of GridOverlay() over it. Each block's first row is built once and copied to the
// rows under it, so the grid's columns ride along in that copy; the grid's rows (the
// first row of every block and the closing row 288) are then copied from the overlay.
// Every pixel comes out as drawing the overlay over the stretched surface would give.
void BuildView(const Surface& surface, bool grid, QImage& view) {
  const QImage& overlay = GridOverlay();
  const int width = grid ? kGridViewSize : kViewSize;
  for (int y = 0; y < kSide; ++y) {
    const int top = kZoom * y;
    auto* first = reinterpret_cast<QRgb*>(view.scanLine(top));
    for (int x = 0; x < kSide; ++x) {
      std::fill_n(first + kZoom * x, kZoom, 0xFF000000u | surface.Pixels[PixelIndex(x, y)]);
    }
    if (grid) {
      // Row top + 1 of the overlay is opaque exactly on the grid's columns.
      const auto* columns = reinterpret_cast<const QRgb*>(overlay.constScanLine(top + 1));
      for (int u = 0; u < kGridViewSize; u += kZoom) first[u] = columns[u];
    }
    for (int k = 1; k < kZoom; ++k) {
      std::memcpy(view.scanLine(top + k), first, width * sizeof(QRgb));
    }
    if (grid) std::memcpy(first, overlay.constScanLine(top), width * sizeof(QRgb));
  }
  if (grid) {
    std::memcpy(view.scanLine(kViewSize), overlay.constScanLine(kViewSize), width * sizeof(QRgb));
  }
}

}  // namespace

CanvasViewWidget::CanvasViewWidget(AppState& state, Shell& shell, QWidget* parent)
    : QWidget(parent), state_(state), shell_(shell) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  Refresh();
}

void CanvasViewWidget::Refresh() {
  const int size = state_.GridOn ? kGridViewSize : kViewSize;
  if (view_.width() != size) view_ = QImage(size, size, QImage::Format_RGB32);
  BuildView(state_.DrawTmp, state_.GridOn, view_);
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
