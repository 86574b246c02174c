// A readout label (cursor position, colour numbers, pen numbers): a QLabel whose
// texts are laid out once and kept, since a new reading arrives on every mouse move
// over the canvas. Paints one line of plain text, opaque, with the label's
// horizontal alignment and centred vertically.
#pragma once

#include <QHash>
#include <QLabel>
#include <QStaticText>

namespace zantle {

class ReadoutLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Laid-out texts by reading; a label shows at most a few dozen different ones.
  QHash<QString, QStaticText> laidOut_;
};

}  // namespace zantle
