// The live view and the game's colours on the canvas, and the animation clock that
// moves both on at the preview's pace.
#include <QAction>
#include <QScreen>

#include "canvas/colour_table.h"
#include "editor/view_settings.h"
#include "preview/preview_animation.h"
#include "preview/preview_strip.h"
#include "ui/canvas_view_widget.h"
#include "ui/live_view_window.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/preview_window.h"
#include "ui/raster_images.h"
#include "ui/shapes.h"

namespace zantle {

namespace {

// The gap between the main window and a live view placed beside it.
constexpr int kBesideGap = 8;

}  // namespace

LiveViewWindow* MainWindow::LiveView() const {
  return liveView_;
}

void MainWindow::ShowLiveView(bool show) {
  if (!show) {
    if (liveView_) liveView_->close();
    return;
  }
  if (!liveView_) {
    liveView_ = new LiveViewWindow(
        state_, [this] { LiveViewClosed(); }, this);
    liveView_->SetZoom(StoredLiveViewZoom());
    liveView_->OnZoomChosen = [](int zoom) { StoreLiveViewZoom(zoom); };
    // Its kept place, else beside this window on the right, tops level; on the
    // screen either way.
    QPoint place =
        StoredLiveViewPlace().value_or(frameGeometry().topRight() + QPoint(kBesideGap, 0));
    if (screen() != nullptr) {
      const QSize outer = liveView_->size() + (frameGeometry().size() - size());
      place = KeptOnScreen(place, outer, screen()->availableGeometry());
    }
    liveView_->move(place);
  }
  liveView_->ShowCounter(animationCounter_);
  liveView_->CanvasChanged();
  liveView_->show();
  liveViewAction_->setChecked(true);
  UpdateAnimationClock();
}

void MainWindow::LiveViewClosed() {
  liveViewAction_->setChecked(false);
  if (LiveViewWindow* view = liveView_) {
    StoreLiveViewPlace(view->frameGeometry().topLeft());
    liveView_.clear();
    view->deleteLater();
  }
  UpdateAnimationClock();
}

void MainWindow::SetGameColours(bool on) {
  gameColours_ = on;
  gameColoursAction_->setChecked(on);
  if (on) {
    ShowGameColours();
  } else {
    canvasView_->SetCodeColours(nullptr);
    canvasView_->Refresh();
    palette_->SetImage(PaletteImage());
    ShowPenColour(0);
    ShowPenColour(1);
  }
  UpdateAnimationClock();
}

void MainWindow::ShowGameColours() {
  // The lower row's frame: the colours move at every tick.
  gameColourTable_ = FrameColours(state_, BandFrame(LowerBand(animationCounter_)));
  canvasView_->SetCodeColours(&gameColourTable_);
  canvasView_->Refresh();
  palette_->SetImage(PaletteImage(gameColourTable_));
  ShowPenColour(0);
  ShowPenColour(1);
}

void MainWindow::UpdateAnimationClock() {
  const bool needed = gameColours_ || liveView_ != nullptr;
  if (needed && !animationTimer_.isActive()) {
    animationTimer_.setInterval(kPreviewTickMs);
    animationTimer_.setTimerType(Qt::PreciseTimer);
    animationTimer_.start();
  } else if (!needed) {
    animationTimer_.stop();
  }
}

void MainWindow::AnimationTick() {
  animationCounter_ = (animationCounter_ + 1) % kPreviewFrames;
  if (liveView_) liveView_->ShowCounter(animationCounter_);
  if (gameColours_) ShowGameColours();
}

}  // namespace zantle
