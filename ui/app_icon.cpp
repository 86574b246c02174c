#include "ui/app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zantle {

namespace {

// The drawing is laid out on a 64 x 64 grid and scaled to the size asked for.
constexpr qreal kGrid = 64.0;

// A memory card seen from the front: a slab with its top-right corner cut off and
// a label field near the top.
void DrawCard(QPainter& p) {
  QPainterPath body;
  body.moveTo(9, 5);
  body.lineTo(45, 5);
  body.lineTo(55, 15);
  body.lineTo(55, 59);
  body.lineTo(9, 59);
  body.closeSubpath();
  QLinearGradient shade(0, 5, 0, 59);
  shade.setColorAt(0.0, QColor(0x5a, 0x61, 0x70));
  shade.setColorAt(1.0, QColor(0x2b, 0x2f, 0x38));
  p.setPen(QPen(QColor(0x14, 0x16, 0x1b), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(shade);
  p.drawPath(body);

  // The label field in the game's transparent green.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x00, 0x86, 0x00));
  p.drawRoundedRect(QRectF(14, 10, 29, 6), 1.5, 1.5);
}

// An up arrow, filled with a rainbow from its tip to its tail.
void DrawArrow(QPainter& p) {
  QPainterPath arrow;
  arrow.moveTo(32, 18);
  arrow.lineTo(51, 38);
  arrow.lineTo(40, 38);
  arrow.lineTo(40, 56);
  arrow.lineTo(24, 56);
  arrow.lineTo(24, 38);
  arrow.lineTo(13, 38);
  arrow.closeSubpath();
  QLinearGradient rainbow(32, 18, 32, 56);
  const QColor steps[] = {QColor(0xff, 0x30, 0x30), QColor(0xff, 0x9a, 0x1f),
                          QColor(0xff, 0xe8, 0x2e), QColor(0x4c, 0xd9, 0x4c),
                          QColor(0x2e, 0xa8, 0xff), QColor(0x9b, 0x5c, 0xff)};
  const int last = static_cast<int>(std::size(steps)) - 1;
  for (int i = 0; i <= last; ++i) rainbow.setColorAt(static_cast<qreal>(i) / last, steps[i]);
  p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(rainbow);
  p.drawPath(arrow);
}

}  // namespace

QImage AppIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / kGrid, size / kGrid);
  DrawCard(p);
  DrawArrow(p);
  return image;
}

QIcon AppIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
  }
  return icon;
}

}  // namespace zantle
