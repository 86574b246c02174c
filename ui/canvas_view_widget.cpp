#include "ui/canvas_view_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstring>

#include "canvas/colour_table.h"
#include "canvas/drawing_tools.h"
#include "editor/pens.h"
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

namespace {

// Builds cells first..last of block row y of the view from the cell colours: the
// stretching copy, where cell (x, y) becomes the kZoom x kZoom block at
// (kZoom x, kZoom y), and while `grid` the lines of GridOverlay() over it. The block
// row's first line is built once and copied to the lines under it, so the grid's
// columns ride along in that copy; the grid's row (the block row's first line) is
// then copied from the overlay. Every pixel comes out as drawing the overlay over
// the stretched surface would give. The closing row and column 288 of the grid never
// change and are left alone.
void BuildCells(const std::array<Rgb, kPixels>& cells, bool grid, QImage& view, int y, int first,
                int last) {
  const QImage& overlay = GridOverlay();
  const int top = kZoom * y;
  const int left = kZoom * first;
  const int width = kZoom * (last - first + 1);
  auto* line = reinterpret_cast<QRgb*>(view.scanLine(top));
  for (int x = first; x <= last; ++x) {
    std::fill_n(line + kZoom * x, kZoom, OpaquePixel(cells[PixelIndex(x, y)]));
  }
  if (grid) {
    // Row top + 1 of the overlay is opaque exactly on the grid's columns.
    const auto* columns = reinterpret_cast<const QRgb*>(overlay.constScanLine(top + 1));
    for (int u = left; u < left + width; u += kZoom) line[u] = columns[u];
  }
  for (int k = 1; k < kZoom; ++k) {
    std::memcpy(reinterpret_cast<QRgb*>(view.scanLine(top + k)) + left, line + left,
                width * sizeof(QRgb));
  }
  if (grid) {
    const auto* row = reinterpret_cast<const QRgb*>(overlay.constScanLine(top));
    std::memcpy(line + left, row + left, width * sizeof(QRgb));
  }
}

// The whole view, closing grid row and column included.
void BuildView(const std::array<Rgb, kPixels>& cells, bool grid, QImage& view) {
  for (int y = 0; y < kSide; ++y) BuildCells(cells, grid, view, y, 0, kSide - 1);
  if (grid) {
    const QImage& overlay = GridOverlay();
    for (int v = 0; v < kGridViewSize; ++v) {
      reinterpret_cast<QRgb*>(view.scanLine(v))[kViewSize] =
          reinterpret_cast<const QRgb*>(overlay.constScanLine(v))[kViewSize];
    }
    std::memcpy(view.scanLine(kViewSize), overlay.constScanLine(kViewSize),
                kGridViewSize * sizeof(QRgb));
  }
}

// The symmetry axes over the built view, within `area` only: columns kAxisFirst and
// kAxisFirst + 1 for the left-right mode, the same rows for the top-bottom mode.
void DrawAxes(Symmetry symmetry, QImage& view, const QRect& area) {
  if (symmetry.LeftRight) {
    for (int u = std::max(area.left(), kAxisFirst); u <= std::min(area.right(), kAxisFirst + 1);
         ++u) {
      for (int v = area.top(); v <= area.bottom(); ++v) {
        reinterpret_cast<QRgb*>(view.scanLine(v))[u] = kAxisColour;
      }
    }
  }
  if (symmetry.TopBottom) {
    for (int v = std::max(area.top(), kAxisFirst); v <= std::min(area.bottom(), kAxisFirst + 1);
         ++v) {
      std::fill_n(reinterpret_cast<QRgb*>(view.scanLine(v)) + area.left(), area.width(),
                  kAxisColour);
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

std::array<Rgb, kPixels> CanvasViewWidget::CellColours() const {
  const std::array<Rgb, kPixels>& surface = state_.ActualSizeSurface.Pixels;
  if (codeColours_ == nullptr) return surface;
  std::array<Rgb, kPixels> cells{};
  for (int i = 0; i < kPixels; ++i) {
    const ColourIndex code = state_.Canvas[i];
    cells[i] = surface[i] == kDisplayColours[code] ? (*codeColours_)[code] : surface[i];
  }
  return cells;
}

void CanvasViewWidget::Refresh() {
  const std::array<Rgb, kPixels> cells = CellColours();
  const int size = state_.GridOn ? kGridViewSize : kViewSize;
  if (view_.width() != size || shownGrid_ != state_.GridOn ||
      !(shownSymmetry_ == state_.DrawSymmetry)) {
    if (view_.width() != size) view_ = QImage(size, size, QImage::Format_RGB32);
    BuildView(cells, state_.GridOn, view_);
    DrawAxes(state_.DrawSymmetry, view_, view_.rect());
    shown_ = cells;
    shownFrame_ = SelectionFrame(state_.Selection);
    shownGrid_ = state_.GridOn;
    shownSymmetry_ = state_.DrawSymmetry;
    setFixedSize(size, size);
    update();
    return;
  }
  // Only the cells that changed since the last refresh are built again and painted:
  // on each row, the span from its first to its last changed cell, axes included.
  QRegion changed;
  for (int y = 0; y < kSide; ++y) {
    int first = kSide;
    int last = -1;
    for (int x = 0; x < kSide; ++x) {
      if (cells[PixelIndex(x, y)] != shown_[PixelIndex(x, y)]) {
        first = std::min(first, x);
        last = x;
      }
    }
    if (last < 0) continue;
    BuildCells(cells, state_.GridOn, view_, y, first, last);
    const QRect cells(kZoom * first, kZoom * y, kZoom * (last - first + 1), kZoom);
    DrawAxes(state_.DrawSymmetry, view_, cells);
    changed += cells;
  }
  shown_ = cells;
  const QRect frame = SelectionFrame(state_.Selection);
  if (frame != shownFrame_) {
    changed += shownFrame_;
    changed += frame;
    shownFrame_ = frame;
  }
  if (!changed.isEmpty()) update(changed);
}

QRect SelectionFrame(const CanvasSelection& selection) {
  if (!selection.Active) return {};
  return {kZoom * selection.X, kZoom * selection.Y, kZoom * selection.Width + 1,
          kZoom * selection.Height + 1};
}

void CanvasViewWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, view_);
  const QRect frame = SelectionFrame(state_.Selection);
  if (frame.isEmpty()) return;
  // Black and white dashes, two pixels wide: one of the two stands out on every
  // colour. A brush of diagonal stripes gives them with four fills.
  static const QBrush dashes = [] {
    QImage stripes(6, 6, QImage::Format_RGB32);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 6; ++x) {
        stripes.setPixel(x, y, (x + y) / 3 % 2 == 0 ? 0xFF000000 : 0xFFFFFFFF);
      }
    }
    return QBrush(stripes);
  }();
  const int width = 2;
  painter.fillRect(frame.left(), frame.top(), frame.width(), width, dashes);
  painter.fillRect(frame.left(), frame.bottom() - width + 1, frame.width(), width, dashes);
  painter.fillRect(frame.left(), frame.top(), width, frame.height(), dashes);
  painter.fillRect(frame.right() - width + 1, frame.top(), width, frame.height(), dashes);
}

void CanvasViewWidget::mousePressEvent(QMouseEvent* event) {
  const unsigned button = ButtonBit(event->button());
  if (button == 0) return;
  const Cell cell = CellAt(event->position(), kZoom);
  // Ctrl and a press: the eyedropper, which takes the pen's code and draws nothing.
  if (event->modifiers() & Qt::ControlModifier) {
    PickPenColour(state_, shell_, cell, button);
    return;
  }
  CanvasPress(state_, shell_, cell, button);
}

void CanvasViewWidget::mouseMoveEvent(QMouseEvent* event) {
  CanvasMove(state_, shell_, CellAt(event->position(), kZoom), ButtonMask(event->buttons()),
             (event->modifiers() & Qt::ShiftModifier) != 0);
}

void CanvasViewWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (const unsigned button = ButtonBit(event->button())) {
    CanvasRelease(state_, shell_, CellAt(event->position(), kZoom), button,
                  (event->modifiers() & Qt::ShiftModifier) != 0);
  }
}

}  // namespace zantle
