// Status-bar help while the pointer moves over an area of the main window. Each
// watched widget gets mouse tracking and a text source; a move over the widget
// itself (not over a child control) shows the text it gives at that moment.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace zantle {

class HoverStatus : public QObject {
  Q_OBJECT
 public:
  HoverStatus(QObject* parent, std::function<void(const QString&)> show);
  void Watch(QWidget* area, const std::function<QString()>& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QString&)> show_;
  QHash<QObject*, std::function<QString()>> texts_;
};

}  // namespace zantle
