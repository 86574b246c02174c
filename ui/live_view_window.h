// The live view "ライブビュー": a small window beside the main window that shows the
// canvas animated as the preview animates a slot (the same colour model, the top row
// over the lower row, the preview's sizes), over the same background. It follows
// every change of the canvas; the main window's animation clock moves it on.
#pragma once

#include <QImage>
#include <QWidget>
#include <bitset>
#include <functional>
#include <vector>

#include "core/state.h"
#include "preview/preview_strip.h"

namespace zantle {

class BandsView;

class LiveViewWindow : public QWidget {
  Q_OBJECT
 public:
  // `state` must outlive the window; only its Canvas and palette tables are read.
  // `onClosed` runs each time the shown window is closed (its close button, Esc or
  // F4, the window system), after it was hidden. Keys 1-4 and its context menu
  // choose its size.
  LiveViewWindow(const AppState& state, std::function<void()> onClosed, QWidget* parent);

  // The canvas may have changed: when it differs from what the view last showed,
  // the next paint, which is asked for at once, shows it.
  void CanvasChanged();
  // The animation counter (0-15) moved on: repaints at once. Computes no colour
  // unless the canvas changed since the last paint.
  void ShowCounter(int counter);
  int Counter() const { return counter_; }

  // Each canvas pixel as a `zoom` x `zoom` square (1 to 4; others are taken to the
  // nearer end): the window becomes 32 zoom x 64 zoom, at once.
  void SetZoom(int zoom);
  int Zoom() const { return zoom_; }
  // Runs after the user chose another size in the window's menu.
  std::function<void(int zoom)> OnZoomChosen;

  // The view of the two rows (objectName "picLiveView").
  QWidget* Bands() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Renders the two bands the present counter shows when the canvas changed since
  // they were last rendered; the other bands wait until they are shown.
  void UpdateStrip();
  void ChooseZoom(int zoom);

  const AppState& state_;
  std::function<void()> onClosed_;
  QImage strip_;
  std::vector<Rgb> pixels_;           // the strip as BuildPictureStrip writes it
  Picture shownCanvas_{};             // the canvas the strip was rendered from
  std::bitset<kBandCount> rendered_;  // the bands rendered from shownCanvas_
  bool stale_ = true;
  int counter_ = 0;
  int zoom_ = 1;
  BandsView* bands_ = nullptr;
};

}  // namespace zantle
