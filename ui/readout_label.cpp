/*
 * Paints the label's text from a cache of prepared QStaticText layouts keyed by the text. A layout
 * is prepared only the first time a text is shown, and the whole cache is dropped when the font or
 * screen changes.
 */
#include "ui/readout_label.h"

#include <QEvent>
#include <QPainter>

namespace zantle {

void ReadoutLabel::paintEvent(QPaintEvent*) {
  auto it = laidOut_.find(text());
  if (it == laidOut_.end()) {
    QStaticText laid(text());
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), font());
    it = laidOut_.insert(text(), laid);
  }
  const QSizeF size = it->size();
  // Right-aligned labels put the text's right edge on the widget's; every other alignment starts
  // at x = 0.
  const qreal x = (alignment() & Qt::AlignRight) ? width() - size.width() : 0.0;
  // A 20 px high label with 14 px of text draws it at y = 3.
  const qreal y = (height() - size.height()) / 2.0;
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  painter.drawStaticText(QPointF(x, y), *it);
}

void ReadoutLabel::changeEvent(QEvent* event) {
  // A new font or screen lays the texts out anew.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::ScreenChangeInternal) {
    laidOut_.clear();
  }
  QLabel::changeEvent(event);
}

}  // namespace zantle
