// The window's rectangle shapes: the solid pen and colour swatches, and the red
// highlight frames over the current tool and the pressed thumbnail.
#pragma once

#include <QWidget>

#include "core/state.h"

namespace zantle {

// A square filled with one colour inside a 1 px black border.
class Swatch : public QWidget {
  Q_OBJECT
 public:
  Swatch(QWidget* parent, Rgb colour);
  void SetColour(Rgb colour);
  Rgb Colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Rgb colour_;
};

// A 33 x 33 red (#FF0000) outline, 4 px wide, transparent inside. It takes no mouse
// events, so the control beneath it keeps its presses.
class HighlightFrame : public QWidget {
  Q_OBJECT
 public:
  explicit HighlightFrame(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zantle
