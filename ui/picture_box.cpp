/*
 * Paints the box's image from its top-left corner over a green fill, drawing a coded picture again
 * when the device pixel ratio changes, and passes keys, focus changes, tooltips and mouse events
 * to the callbacks the owner set. Until TakeKeys has been called, key presses and shortcut
 * overrides fall through to QWidget. One test, IsBoxKey, decides both which keys are taken from
 * the window's shortcuts and which are offered to onKey_, so the two always agree.
 */
#include "ui/picture_box.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <utility>

#include "ui/raster_images.h"

namespace zantle {

PictureBox::PictureBox(QWidget* parent, QSize size) : QWidget(parent) {
  setFixedSize(size);
  // paintEvent fills the whole rect before drawing, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetImage(const QImage& image) {
  image_ = image;
  update();
}

void PictureBox::SetPicture(std::function<QImage(qreal)> draw) {
  draw_ = std::move(draw);
  // Drawn at the current ratio; paintEvent draws it again if the ratio later differs.
  image_ = draw_(devicePixelRatioF());
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  // The image's own devicePixelRatio records the ratio it was drawn for, so a mismatch, such as
  // 1.0 against 2.0 after a move to a denser screen, calls for a fresh drawing.
  if (draw_ && image_.devicePixelRatio() != devicePixelRatioF()) {
    image_ = draw_(devicePixelRatioF());
  }
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(kTransparentGreen));
  painter.drawImage(0, 0, image_);
  if (hasFocus() && onKey_) {
    // Inset so the outline stays inside the box; the white solid pass under the black dotted one
    // gives alternating white and black dots.
    const QRect frame = (focusArea_ ? focusArea_() : rect()).adjusted(1, 1, -2, -2);
    painter.setPen(QPen(Qt::white, 0));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
    painter.drawRect(frame);
  }
}

namespace {

bool IsBoxKey(const QKeyEvent* event) {
  // Any modifier but the keypad flag refuses the key, so keypad Enter counts while Shift+Space
  // does not.
  if (event->modifiers() & ~Qt::KeypadModifier) return false;
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

}  // namespace

void PictureBox::TakeKeys(std::function<bool(int)> onKey, std::function<QRect()> focusArea) {
  onKey_ = std::move(onKey);
  focusArea_ = std::move(focusArea);
  setFocusPolicy(Qt::TabFocus);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  // A key that onKey_ declines goes on to QWidget, which passes it to the parent.
  if (onKey_ && IsBoxKey(event) && onKey_(event->key())) {
    update();
    return;
  }
  QWidget::keyPressEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

bool PictureBox::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && onKey_ &&
      IsBoxKey(static_cast<QKeyEvent*>(event))) {
    // Accepting the override makes Qt deliver the key as a key press here instead of firing a
    // window shortcut.
    event->accept();
    return true;
  }
  if (event->type() != QEvent::ToolTip || !TipAt) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const AreaTip tip = TipAt(help->pos());
  if (tip.Text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    // Passing the area makes Qt hide the tip once the pointer leaves that rect.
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
