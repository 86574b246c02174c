// A classic etched frame with its caption at the top left, and the etched rule
// above the status bar. Controls inside a frame are its children, placed relative
// to its top-left corner.
#pragma once

#include <QString>
#include <QWidget>

namespace zantle {

class EtchedFrame : public QWidget {
  Q_OBJECT
 public:
  EtchedFrame(QWidget* parent, QString caption);
  QString Caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

// Grey (#808080) line on its top pixel row from x = 1 to its right edge less one
// pixel, and under it a 2 px line in the 3-D highlight colour from x = 2.
class EtchedRule : public QWidget {
  Q_OBJECT
 public:
  explicit EtchedRule(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zantle
