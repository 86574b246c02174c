/*
 * Keeps a strip image of the animation bands current only when needed: CanvasChanged marks it
 * stale, and the BandsView's BeforePaint hook calls UpdateStrip. UpdateStrip renders just the two
 * bands the present counter shows, reusing any band already rendered from the same canvas copy.
 * ShowCounter and SetZoom drive the repaint and the window size. Keys and the context menu choose
 * a zoom through ChooseZoom, which reports it through OnZoomChosen.
 */
#include "ui/live_view_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <utility>

#include "preview/preview_animation.h"
#include "preview/preview_strip.h"
#include "ui/bands_view.h"
#include "ui/raster_images.h"

namespace zantle {

LiveViewWindow::LiveViewWindow(const AppState& state, std::function<void()> onClosed,
                               QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      onClosed_(std::move(onClosed)),
      strip_(kSide, kStripHeight, QImage::Format_RGB32),
      pixels_(kSide * kStripHeight) {
  setObjectName(QStringLiteral("frmLiveView"));
  setWindowTitle(QStringLiteral("ライブビュー"));
  setAttribute(Qt::WA_QuitOnClose, false);
  // The preview's background, where the window is wider than the two rows.
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, ToQColor(kTransparentGreen));
  setPalette(background);
  // The view reads counter_ through this getter at each paint, so it never holds a copy that can
  // fall behind.
  bands_ = new BandsView(
      strip_, [this] { return counter_; }, this);
  bands_->setObjectName(QStringLiteral("picLiveView"));
  // Rendering happens just before each paint, so no bands are built while nothing is painted.
  bands_->BeforePaint = [this] { UpdateStrip(); };
  setToolTip(QStringLiteral("右クリックで大きさを変えられます。"));
  SetZoom(1);
}

QWidget* LiveViewWindow::Bands() const {
  return bands_;
}

void LiveViewWindow::CanvasChanged() {
  // Nothing to do when an update is already pending or the canvas equals the copy the strip was
  // built from.
  if (stale_ || state_.Canvas == shownCanvas_) return;
  stale_ = true;
  bands_->update();
}

void LiveViewWindow::ShowCounter(int counter) {
  counter_ = counter;
  // repaint paints at once, instead of queueing a paint for the event loop.
  bands_->repaint();
}

void LiveViewWindow::SetZoom(int zoom) {
  zoom_ = std::clamp(zoom, 1, kMaxPreviewZoom);
  bands_->SetZoom(zoom_);
  setFixedSize(bands_->size());
}

void LiveViewWindow::UpdateStrip() {
  if (stale_) {
    stale_ = false;
    // The canvas is copied here, so later edits leave the rendered bands alone until CanvasChanged
    // flags them.
    shownCanvas_ = state_.Canvas;
    rendered_.reset();
  }
  for (const int band : {TopBand(counter_), LowerBand(counter_)}) {
    if (rendered_.test(band)) continue;
    rendered_.set(band);
    BuildPictureBand(state_, &shownCanvas_, 1, band, pixels_.data());
    for (int y = kBandHeight * band; y < kBandHeight * (band + 1); ++y) {
      auto* line = reinterpret_cast<QRgb*>(strip_.scanLine(y));
      for (int x = 0; x < kSide; ++x) line[x] = OpaquePixel(pixels_[x + kSide * y]);
    }
  }
}

void LiveViewWindow::ChooseZoom(int zoom) {
  SetZoom(zoom);
  if (OnZoomChosen) OnZoomChosen(zoom_);
}

void LiveViewWindow::closeEvent(QCloseEvent* event) {
  hide();
  event->accept();
  if (onClosed_) onClosed_();
}

void LiveViewWindow::keyPressEvent(QKeyEvent* event) {
  // Esc, and F4 as in the main window's menu, close it.
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F4) {
    close();
    return;
  }
  // Key 1 up to key kMaxPreviewZoom map to zooms from 1 upward; for example, key 3 gives zoom 3.
  if (event->key() >= Qt::Key_1 && event->key() < Qt::Key_1 + kMaxPreviewZoom) {
    ChooseZoom(event->key() - Qt::Key_1 + 1);
    return;
  }
  QWidget::keyPressEvent(event);
}

void LiveViewWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  for (int zoom = 1; zoom <= kMaxPreviewZoom; ++zoom) {
    QAction* action = menu.addAction(zoom == 1 ? QStringLiteral("等倍(&1)")
                                               : QStringLiteral("%1倍(&%1)").arg(zoom));
    action->setCheckable(true);
    action->setChecked(zoom == zoom_);
    connect(action, &QAction::triggered, this, [this, zoom] { ChooseZoom(zoom); });
  }
  menu.exec(event->globalPos());
}

}  // namespace zantle
