/*
 * Paints the plain rectangle widgets. A swatch is its colour inside a 1 px black edge, and the
 * highlight frame is four red bands around an unpainted middle. A slot mark is either a navy bar
 * or an orange square in a black edge, chosen by the kind given at construction.
 */
#include "ui/shapes.h"

#include <QPainter>

#include "ui/raster_images.h"

namespace zantle {

Swatch::Swatch(QWidget* parent, Rgb colour) : QWidget(parent), colour_(colour) {
  // The paint event fills every pixel, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Swatch::SetColour(Rgb colour) {
  colour_ = colour;
  update();
}

void Swatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  // Shrinking by one pixel on each side leaves the outer ring black: a 16 x 16 swatch gets a 14 x
  // 14 coloured centre.
  painter.fillRect(rect().adjusted(1, 1, -1, -1), ToQColor(colour_));
}

inline constexpr int kHighlightSize = 33;
inline constexpr int kHighlightWidth = 4;

HighlightFrame::HighlightFrame(QWidget* parent) : QWidget(parent) {
  setFixedSize(kHighlightSize, kHighlightSize);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HighlightFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor red(0xFF, 0x00, 0x00);
  const int w = width();
  const int h = height();
  const int b = kHighlightWidth;
  painter.fillRect(0, 0, w, b, red);
  painter.fillRect(0, h - b, w, b, red);
  // The side bands run only between the top and bottom bands, so no pixel is painted twice: on 33
  // x 33 they are 25 high, starting at y = 4.
  painter.fillRect(0, b, b, h - 2 * b, red);
  painter.fillRect(w - b, b, b, h - 2 * b, red);
}

SlotMark::SlotMark(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (kind == Kind::Current) {
    setFixedSize(32, 3);
    setToolTip(QStringLiteral("編集中の矢印（最後にGETまたはSETした矢印）"));
  } else {
    setFixedSize(5, 6);
    setToolTip(QStringLiteral("カードに保存されていない変更があります"));
  }
}

void SlotMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (kind_ == Kind::Current) {
    painter.fillRect(rect(), QColor(0x00, 0x00, 0x80));
    return;
  }
  painter.fillRect(rect(), Qt::black);
  painter.fillRect(rect().adjusted(1, 1, -1, -1), QColor(0xFF, 0x80, 0x00));
}

}  // namespace zantle
