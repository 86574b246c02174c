/*
 * Each paint asks the counter for a frame n and copies strip rows TopBand(n) and LowerBand(n) to
 * the widget's top and bottom halves, scaled by the zoom. SetZoom only resizes the widget and
 * schedules that paint.
 */
#include "ui/bands_view.h"

#include <QPainter>
#include <utility>

#include "preview/preview_strip.h"

namespace zantle {

namespace {

// Band b covers strip lines kBandHeight·b up to kBandHeight·(b + 1) − 1 across the full width.
QRect BandRect(int width, int band) {
  return {0, kBandHeight * band, width, kBandHeight};
}

}  // namespace

BandsView::BandsView(const QImage& strip, std::function<int()> counter, QWidget* parent)
    : QWidget(parent), strip_(strip), counter_(std::move(counter)) {
  // Both bands together cover the whole widget, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetZoom(1);
}

void BandsView::SetZoom(int zoom) {
  zoom_ = zoom;
  setGeometry(0, 0, strip_.width() * zoom, 2 * kBandHeight * zoom);
  update();
}

void BandsView::paintEvent(QPaintEvent*) {
  if (BeforePaint) BeforePaint();
  const int n = counter_();
  const int width = strip_.width();
  QPainter painter(this);
  if (zoom_ == 1) {  // the plain copy of a tick, with no scaling on the way
    painter.drawImage(QPoint(0, 0), strip_, BandRect(width, TopBand(n)));
    painter.drawImage(QPoint(0, kBandHeight), strip_, BandRect(width, LowerBand(n)));
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QSize band(width * zoom_, kBandHeight * zoom_);
  painter.drawImage(QRect(QPoint(0, 0), band), strip_, BandRect(width, TopBand(n)));
  painter.drawImage(QRect(QPoint(0, band.height()), band), strip_, BandRect(width, LowerBand(n)));
}

}  // namespace zantle
