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

// The marks of the arrow list: a navy bar (#000080, 32 x 3) under the thumbnail of
// the slot the canvas came from, and an orange mark (#FF8000 in a black border,
// 5 x 6) beside each slot whose picture differs from the card. Each has a tooltip
// that says what it means.
class SlotMark : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Current, Changed };
  SlotMark(QWidget* parent, Kind kind);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
};

}  // namespace zantle
