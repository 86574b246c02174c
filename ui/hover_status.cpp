/*
 * Watch registers each widget's text source in texts_; the event filter calls that source on every
 * mouse move over the widget and hands the fresh text to show_.
 */
#include "ui/hover_status.h"

#include <QEvent>
#include <QWidget>

namespace zantle {

HoverStatus::HoverStatus(QObject* parent, std::function<void(const QString&)> show)
    : QObject(parent), show_(std::move(show)) {}

void HoverStatus::Watch(QWidget* area, const std::function<QString()>& text) {
  area->setMouseTracking(true);
  area->installEventFilter(this);
  texts_.insert(area, text);
  connect(area, &QObject::destroyed, this, [this](QObject* gone) { texts_.remove(gone); });
}

bool HoverStatus::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    const auto it = texts_.constFind(watched);
    if (it != texts_.constEnd()) show_((*it)());
  }
  // False lets the watched widget still handle the move itself.
  return false;
}

}  // namespace zantle
