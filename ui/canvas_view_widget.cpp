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

// The stretching copy: surface pixel (x, y) becomes the kZoom x kZoom block at
// (kZoom x, kZoom y) of the view. Each block's first view row is built once and
// copied to the rows under it.
void Stretch(const Surface& surface, QImage& view) {
  for (int y = 0; y < kSide; ++y) {
    auto* first = reinterpret_cast<QRgb*>(view.scanLine(kZoom * y));
    for (int x = 0; x < kSide; ++x) {
      std::fill_n(first + kZoom * x, kZoom, 0xFF000000u | surface.Pixels[PixelIndex(x, y)]);
    }
    for (int k = 1; k < kZoom; ++k) {
      std::memcpy(view.scanLine(kZoom * y + k), first, kViewSize * sizeof(QRgb));
    }
  }
}

// Lays GridOverlay() over a 289 x 289 view: its opaque pixels are whole rows on the
// grid rows and the grid columns elsewhere; only those are copied, which gives the
// same view as drawing the overlay.
void LayGrid(QImage& view) {
  const QImage& grid = GridOverlay();
  for (int v = 0; v < kGridViewSize; ++v) {
    const auto* from = reinterpret_cast<const QRgb*>(grid.constScanLine(v));
    auto* to = reinterpret_cast<QRgb*>(view.scanLine(v));
    if (v % kZoom == 0) {
      std::memcpy(to, from, kGridViewSize * sizeof(QRgb));
    } else {
      for (int u = 0; u < kGridViewSize; u += kZoom) to[u] = from[u];
    }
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
  Stretch(state_.DrawTmp, view_);
  if (state_.GridOn) LayGrid(view_);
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
