/*
 * Renders the preview strip when the window is built, shows it through a BandsView and animates it
 * with a precise timer that advances the shared state's PreviewCounter on each tick. Showing the
 * window starts the timer and hiding it stops it. A close calls onClosed_ at most once per
 * showing, guarded by open_. CentredOver and KeptOnScreen give the placement the main window uses.
 */
#include "ui/preview_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <algorithm>
#include <utility>
#include <vector>

#include "editor/view_settings.h"
#include "preview/preview_animation.h"
#include "preview/preview_strip.h"
#include "ui/bands_view.h"
#include "ui/raster_images.h"

namespace zantle {

namespace {

QImage RenderStrip(const AppState& state) {
  std::vector<Rgb> pixels(kStripWidth * kStripHeight);
  BuildPreviewStrip(state, pixels.data());
  return RgbImage(pixels.data(), kStripWidth, kStripHeight);
}

}  // namespace

QPoint CentredOver(const QRect& mainOuter, const QSize& previewOuter) {
  // E.g. a main frame at left 100 and 400 wide with a 300-wide preview gives x = 100 + 50 = 150; a
  // wider preview gets a negative offset and sticks out on both sides.
  return {mainOuter.left() + (mainOuter.width() - previewOuter.width()) / 2,
          mainOuter.top() + (mainOuter.height() - previewOuter.height()) / 2};
}

QPoint KeptOnScreen(QPoint topLeft, const QSize& outer, const QRect& available) {
  // The right and bottom limits are applied first and the left and top ones last, so a window
  // larger than the screen keeps its top-left corner visible: a 2000-wide window on a 0-1920 area
  // gives min(x, -80), then max(-80, 0) = 0.
  const int x = std::min(topLeft.x(), available.left() + available.width() - outer.width());
  const int y = std::min(topLeft.y(), available.top() + available.height() - outer.height());
  return {std::max(x, available.left()), std::max(y, available.top())};
}

PreviewWindow::PreviewWindow(AppState& state, std::function<void()> onClosed, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      onClosed_(std::move(onClosed)),
      strip_(RenderStrip(state)) {
  setWindowTitle(QStringLiteral("プレビュー"));
  setFixedSize(kStripWidth, 2 * kBandHeight);
  // Closing the preview hands back to the main window; it never ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  bands_ = new BandsView(
      strip_, [&state] { return state.PreviewCounter; }, this);
  bands_->setObjectName(QStringLiteral("picPreview"));
  timer_.setInterval(kPreviewTickMs);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &PreviewWindow::Tick);
}

void PreviewWindow::SetZoom(int zoom) {
  // Out-of-range zooms are pulled into 1..kMaxPreviewZoom, e.g. 0 becomes 1.
  zoom_ = std::clamp(zoom, 1, kMaxPreviewZoom);
  bands_->SetZoom(zoom_);
  // The window takes the bands' new size, which follows the zoom.
  setFixedSize(bands_->size());
}

QWidget* PreviewWindow::Bands() const {
  return bands_;
}

void PreviewWindow::Tick() {
  AdvancePreviewCounter(state_);
  bands_->repaint();
}

void PreviewWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  open_ = true;
  // open_ is set again on each show, so the next close reports once more.
  if (!timer_.isActive()) timer_.start();
}

void PreviewWindow::hideEvent(QHideEvent* event) {
  timer_.stop();
  QWidget::hideEvent(event);
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
  timer_.stop();
  hide();
  event->accept();
  // open_ keeps a second close of the same showing from calling onClosed_ again.
  if (!open_) return;
  open_ = false;
  if (onClosed_) onClosed_();
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Escape goes through closeEvent, exactly as the title bar's close button does.
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace zantle
