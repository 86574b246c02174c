// The About box "ﾊﾞｰｼﾞｮﾝ情報": modeless, fixed size, destroyed when closed.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <functional>

namespace zantle {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  // `onClosed` runs once when OK, the second button, Enter, Esc or the window system
  // closes the box (not when the box goes down with its parent). `appDir` is the
  // folder of the help document that the two links open; it ends in a separator.
  AboutBox(QWidget* parent, std::function<void()> onClosed,
           QString appDir = QCoreApplication::applicationDirPath() + u'/');

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void OpenFeedbackTopic();
  void OpenHomePage();

  QString appDir_;
};

}  // namespace zantle
