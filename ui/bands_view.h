// The two rows of a preview strip that an animation counter shows (TopBand over
// LowerBand), each strip pixel as a zoom x zoom square of widget pixels, sampled
// without smoothing (sharp blocks at any device scale). It holds no raster of its
// own: every paint copies the two bands from the strip. The preview window shows
// the eight slots through it, the live view the canvas.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace zantle {

class BandsView : public QWidget {
 public:
  // `strip`: 32 k x 576 pixels as BuildPictureStrip lays them out; it must outlive
  // the view and may be replaced by another of the same width. `counter` gives the
  // animation counter (0-15) at each paint.
  BandsView(const QImage& strip, std::function<int()> counter, QWidget* parent);

  // The view becomes stripWidth zoom x 64 zoom at (0, 0) of its parent.
  void SetZoom(int zoom);

  // Runs at the start of every paint, before the strip is read: the owner brings a
  // strip it keeps lazily up to date.
  std::function<void()> BeforePaint;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage& strip_;
  std::function<int()> counter_;
  int zoom_ = 1;
};

}  // namespace zantle
