// The preview window "プレビュー": a fixed tool window that shows two bands of the
// preview strip, advanced by a 110 ms timer, each strip pixel as a square of 1 to 4
// window pixels.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "core/state.h"

namespace zantle {

class BandsView;

// Outer top-left of the preview window centred over the main window; both
// rectangles are outer (frame included) in screen coordinates. Truncating integer
// halves: left + (mainW - previewW) / 2, top + (mainH - previewH) / 2.
QPoint CentredOver(const QRect& mainOuter, const QSize& previewOuter);
// `topLeft` moved as little as needed for a window of outer size `outer` to lie in
// `available` (the screen's free area); a window larger than it keeps its left or
// top edge on the area's. Used for the enlarged preview, which may be wider than
// the main window it is centred over.
QPoint KeptOnScreen(QPoint topLeft, const QSize& outer, const QRect& available);

class PreviewWindow : public QWidget {
  Q_OBJECT
 public:
  // Renders the strip from state.Arrows at once; `state` must outlive the window,
  // and only its PreviewCounter is changed (by the ticks). The timer starts when
  // the window is shown. `onClosed` runs once each time the shown window is closed
  // (close button, Esc, the window system), after the timer stopped and the window
  // was hidden; it may call deleteLater() on the window, but must not delete it.
  PreviewWindow(AppState& state, std::function<void()> onClosed, QWidget* parent = nullptr);

  // One timer tick: advances PreviewCounter and repaints the bands at once. Computes
  // no colour.
  void Tick();

  // Shows each strip pixel as a `zoom` x `zoom` square (1 to 4; others are taken
  // to the nearer end): the window becomes 256 zoom x 64 zoom, at once, keeping its
  // top-left corner. No pixel is smoothed.
  void SetZoom(int zoom);
  int Zoom() const { return zoom_; }

  // The strip, 256 x 576, Format_RGB32; band b is rows 32b..32b+31.
  const QImage& Strip() const { return strip_; }
  // The view of the two current bands (objectName "picPreview"), 256 x 64 times the
  // zoom at (0, 0) of the client area.
  QWidget* Bands() const;
  const QTimer& Timer() const { return timer_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  AppState& state_;
  std::function<void()> onClosed_;
  QImage strip_;
  QTimer timer_;
  BandsView* bands_ = nullptr;
  bool open_ = false;  // shown and not closed since
  int zoom_ = 1;
};

}  // namespace zantle
