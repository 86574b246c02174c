/*
 * Paints a grey rectangle with a light line one pixel inside and outside it, starting half a text
 * line down so the caption crosses its top edge. The caption is drawn over a patch of window
 * colour that hides the line. EtchedRule paints the same two-tone edge as a strip that lets mouse
 * events through.
 */
#include "ui/etched_frame.h"

#include <QPaintEvent>
#include <QPainter>
#include <utility>

namespace zantle {

namespace {

const QColor kShadow(0x80, 0x80, 0x80);
inline constexpr int kCaptionLeft = 7;
inline constexpr int kCaptionPadding = 2;

}  // namespace

EtchedFrame::EtchedFrame(QWidget* parent, QString caption)
    : QWidget(parent), caption_(std::move(caption)) {
  setAutoFillBackground(true);
}

void EtchedFrame::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();
  // The top line runs through the middle of the caption: with a 12 px line height it lies at y =
  // 6.
  const int top = metrics.height() / 2;
  const int w = width();
  const int h = height();
  const QColor light = palette().color(QPalette::Light);

  painter.setPen(kShadow);
  // The grey rectangle stops 2 px short, which leaves room for the light lines to its right and
  // below.
  painter.drawRect(0, top, w - 2, h - top - 2);
  painter.setPen(light);
  painter.drawLine(1, top + 1, w - 3, top + 1);
  painter.drawLine(1, top + 1, 1, h - 3);
  painter.drawLine(0, h - 1, w - 1, h - 1);
  painter.drawLine(w - 1, top, w - 1, h - 1);

  // A repaint below the caption's line (behind a transparent readout, say) leaves
  // the caption alone: laying its text out is most of a frame's paint.
  if (caption_.isEmpty() || event->rect().top() >= metrics.height()) return;
  const int textWidth = metrics.horizontalAdvance(caption_);
  // The box starts 7 px in with 2 px each side: a 40 px caption covers x = 7 to 51.
  const QRect captionRect(kCaptionLeft, 0, textWidth + 2 * kCaptionPadding, metrics.height());
  painter.fillRect(captionRect, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(captionRect, Qt::AlignCenter, caption_);
}

EtchedRule::EtchedRule(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EtchedRule::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(1, 0, width() - 2, 1, kShadow);
  painter.fillRect(2, 1, width() - 2, 2, palette().color(QPalette::Light));
}

}  // namespace zantle
