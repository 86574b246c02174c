#include "ui/picture_box.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <utility>

#include "ui/raster_images.h"

namespace zantle {

PictureBox::PictureBox(QWidget* parent, QSize size) : QWidget(parent) {
  setFixedSize(size);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetImage(const QImage& image) {
  image_ = image;
  update();
}

void PictureBox::SetPicture(std::function<QImage(qreal)> draw) {
  draw_ = std::move(draw);
  image_ = draw_(devicePixelRatioF());
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (draw_ && image_.devicePixelRatio() != devicePixelRatioF()) {
    image_ = draw_(devicePixelRatioF());
  }
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(kTransparentGreen));
  painter.drawImage(0, 0, image_);
}

bool PictureBox::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip || !TipAt) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const AreaTip tip = TipAt(help->pos());
  if (tip.Text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), tip.Text, this, tip.Area);
  }
  return true;
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (OnPress) OnPress(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  if (OnRelease) OnRelease(event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  if (OnMove) OnMove(event);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (OnDoubleClick) OnDoubleClick(event);
}

}  // namespace zantle
