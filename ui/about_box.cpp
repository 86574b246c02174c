#include "ui/about_box.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QtMath>
#include <utility>

#include "editor/help_topics.h"
#include "ui/app_icon.h"
#include "ui/dialogs.h"
#include "ui/help_window.h"

namespace zantle {

namespace {

// Places are client pixels: the layout's twips divided by 15.
QLabel* AddLabel(QWidget* box, const char* name, const QString& text, const QRect& place,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
  auto* label = new QLabel(text, box);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(place);
  label->setAlignment(alignment);
  return label;
}

QLabel* AddLink(QWidget* box, const char* name, const QString& text, const QRect& place) {
  QLabel* link = AddLabel(
      box, name, QStringLiteral("<a href=\"#\"><u>%1</u></a>").arg(text.toHtmlEscaped()), place);
  link->setTextFormat(Qt::RichText);
  link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  link->setToolTip(text);
  return link;
}

QPushButton* AddButton(QWidget* box, const char* name, const QString& text, const QRect& place) {
  auto* button = new QPushButton(text, box);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(place);
  return button;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent, std::function<void()> onClosed, QString appDir)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      appDir_(std::move(appDir)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
  setFixedSize(382, 172);
  // A proportional Japanese gothic at 9 pt keeps the texts inside their places.
  QFont base = font();
  base.setFamilies({QStringLiteral("MS UI Gothic"), QStringLiteral("MS PGothic"),
                    QStringLiteral("IPAPGothic"), base.family()});
  base.setPointSize(9);
  setFont(base);

  auto* iconBackground = new QWidget(this);
  iconBackground->setObjectName(QStringLiteral("picIcon"));
  iconBackground->setGeometry(16, 16, 70, 70);
  iconBackground->setAutoFillBackground(true);
  QPalette green = iconBackground->palette();
  green.setColor(QPalette::Window, QColor(0x00, 0x86, 0x00));
  iconBackground->setPalette(green);
  auto* icon = new QLabel(iconBackground);
  icon->setObjectName(QStringLiteral("Image1"));
  icon->setGeometry(1, 1, 64, 64);
  icon->setScaledContents(true);
  // Drawn for the screen's pixel density, so that the stretch to 64 x 64 pixels
  // copies it one to one instead of smoothing a smaller picture up.
  const qreal ratio = devicePixelRatioF();
  QPixmap picture = QPixmap::fromImage(AppIconImage(qCeil(64 * ratio)));
  picture.setDevicePixelRatio(ratio);
  icon->setPixmap(picture);

  const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
  QLabel* title = AddLabel(this, "lblTitle", QStringLiteral("Zantle"), {104, 16, 259, 32}, right);
  QFont titleFont(QStringLiteral("Arial"));
  titleFont.setPointSizeF(21.75);
  titleFont.setBold(true);
  title->setFont(titleFont);
  QPalette blue = title->palette();
  blue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xC0));
  title->setPalette(blue);

  QLabel* version = AddLabel(this, "lblVersion", QStringLiteral("Version " ZANTLE_VERSION),
                             {104, 52, 259, 15}, right);
  QFont bold = base;
  bold.setBold(true);
  version->setFont(bold);

  QLabel* description =
      AddLabel(this, "lblDescription", QStringLiteral("メモリーカードの矢印データを編集します。"),
               {104, 75, 259, 14}, right);
  QPalette black = description->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  description->setPalette(black);

  QLabel* disclaimer =
      AddLabel(this, "lblDisclaimer", QStringLiteral("感想・バグ報告などは よろしくお願いします。"),
               {18, 112, 113, 26});  // two lines of the 9 pt gothic
  disclaimer->setWordWrap(true);
  QLabel* feedbackLink =
      AddLink(this, "ctlSendMail", QStringLiteral("ヘルプの連絡先"), {136, 112, 105, 17});
  AddLabel(this, "lblDisclaimer2", QStringLiteral("まで"), {244, 112, 25, 17});
  AddLabel(this, "lblHomePage", QStringLiteral("ホームページ　："), {16, 152, 84, 17});
  QLabel* homePageLink =
      AddLink(this, "ctlJmpHomePage", QString::fromLatin1(kHelpFileName), {104, 152, 177, 17});

  QPushButton* ok = AddButton(this, "cmdOK", QStringLiteral("OK"), {284, 112, 87, 23});
  ok->setDefault(true);
  QPushButton* cancel =
      AddButton(this, "cmdSysInfo", QStringLiteral("ｷｬﾝｾﾙ(ｫｨ"), {284, 141, 87, 23});
  cancel->setAutoDefault(false);  // Enter always presses OK
  ok->setFocus();

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(feedbackLink, &QLabel::linkActivated, this, &AboutBox::OpenFeedbackTopic);
  connect(homePageLink, &QLabel::linkActivated, this, &AboutBox::OpenHomePage);
  // Every way of closing the box (buttons, Enter, Esc, the window system) ends in
  // done(), which emits finished once; going down with the parent does not.
  connect(this, &QDialog::finished, this, [onClosed = std::move(onClosed)] {
    if (onClosed) onClosed();
  });
}

void AboutBox::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // The two-tone separator rule: grey above, a white line two pixels wide below.
  QPainter p(this);
  p.fillRect(QRect(QPoint(6, 99), QPoint(377, 99)), QColor(0x80, 0x80, 0x80));
  p.fillRect(QRect(QPoint(7, 100), QPoint(377, 101)), Qt::white);
}

void AboutBox::OpenFeedbackTopic() {
  QString error;
  if (!ShowHelpTopic(parentWidget(), appDir_, QStringLiteral("feedback"), &error)) {
    ShowPlainMessage(this, MessageIcon::Warning, QStringLiteral("ヘルプ"), error);
  }
}

// The home page is the help document itself, shown in the desktop's web browser,
// or in the help window when no browser takes it.
void AboutBox::OpenHomePage() {
  const QString path = HelpFilePath(appDir_);
  if (QFileInfo(path).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
  QString error;
  if (!ShowHelpContents(parentWidget(), appDir_, &error)) {
    ShowPlainMessage(this, MessageIcon::Warning, QStringLiteral("ヘルプ"), error);
  }
}

}  // namespace zantle
