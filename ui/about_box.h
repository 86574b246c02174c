// The About box "ﾊﾞｰｼﾞｮﾝ情報": modeless, fixed size, destroyed when closed.
#pragma once

#include <QDialog>
#include <functional>

namespace zantle {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  // `onClosed` runs when OK, the second button, Enter or Esc closes the box.
  explicit AboutBox(QWidget* parent, std::function<void()> onClosed);
};

}  // namespace zantle
