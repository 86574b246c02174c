#include "ui/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace zantle {

QStringList OpenFilters() {
  return {QStringLiteral("Winpsm形式(*.PS) (*.[pP][sS])"),
          QStringLiteral("bleem!形式(*.MCD) (*.[mM][cC][dD])"),
          QStringLiteral("すべてのファイル (*)")};
}

QStringList SaveFilters() {
  return {OpenFilters().front()};
}

void SetUpCardDialog(QFileDialog& dialog, bool save) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = save ? SaveFilters() : OpenFilters();
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.front());
}

QStringList ImageOpenFilters() {
  return {QStringLiteral("画像ファイル(*.PNG, *.GIF, *.BMP) (*.[pP][nN][gG] *.[gG][iI][fF] "
                         "*.[bB][mM][pP])"),
          QStringLiteral("すべてのファイル (*)")};
}

QStringList ImageExportFilters() {
  return {QStringLiteral("キャンバス 32×32 の PNG (*.png)"),
          QStringLiteral("8つの矢印を並べた 256×32 の PNG (*.png)")};
}

void SetUpImageDialog(QFileDialog& dialog, bool save) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setWindowTitle(save ? QStringLiteral("画像として書き出す")
                             : QStringLiteral("画像を読み込む"));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save) dialog.setDefaultSuffix(QStringLiteral("png"));
  const QStringList filters = save ? ImageExportFilters() : ImageOpenFilters();
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.front());
}

ImageExportKind ExportKindOfFilter(const QString& filter) {
  // QFileDialog hands back the whole filter or, with the patterns hidden, its
  // description alone.
  const QString arrows = ImageExportFilters()[1];
  return filter == arrows || arrows.startsWith(filter + QStringLiteral(" ("))
             ? ImageExportKind::Arrows
             : ImageExportKind::Canvas;
}

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton BoxButton(Answer answer) {
  switch (answer) {
    case Answer::Yes:
      return QMessageBox::Yes;
    case Answer::No:
      return QMessageBox::No;
    case Answer::Cancel:
      return QMessageBox::Cancel;
  }
  return QMessageBox::NoButton;
}

class WindowDialogs : public Dialogs {
 public:
  explicit WindowDialogs(QWidget* parent) : parent_(parent) {}

  void ShowMessage(MessageIcon icon, const QString& title, const QString& text) override {
    ShowPlainMessage(parent_, icon, title, text);
  }

  Answer Ask(const Question& question) override {
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (question.WithCancel) buttons |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, LiteralWindowTitle(question.Title), question.Text,
                    buttons, parent_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(BoxButton(question.Default));
    if (!question.YesText.isEmpty()) box.button(QMessageBox::Yes)->setText(question.YesText);
    if (!question.NoText.isEmpty()) box.button(QMessageBox::No)->setText(question.NoText);
    switch (box.exec()) {
      case QMessageBox::Yes:
        return Answer::Yes;
      case QMessageBox::No:
        return Answer::No;
      default:
        // Closed without a button: Cancel where there is one, else No.
        return question.WithCancel ? Answer::Cancel : Answer::No;
    }
  }

  std::optional<QString> ChooseOpenFile() override { return Choose(false); }
  std::optional<QString> ChooseSaveFile() override { return Choose(true); }

  std::optional<QString> ChooseImageFile() override {
    QFileDialog dialog(parent_);
    SetUpImageDialog(dialog, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      return std::nullopt;
    }
    return dialog.selectedFiles().front();
  }

  std::optional<ImageExportChoice> ChooseImageExport() override {
    QFileDialog dialog(parent_);
    SetUpImageDialog(dialog, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      return std::nullopt;
    }
    return ImageExportChoice{dialog.selectedFiles().front(),
                             ExportKindOfFilter(dialog.selectedNameFilter())};
  }

 private:
  std::optional<QString> Choose(bool save) {
    QFileDialog dialog(parent_);
    SetUpCardDialog(dialog, save);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      return std::nullopt;
    }
    return dialog.selectedFiles().front();
  }

  QPointer<QWidget> parent_;
};

}  // namespace

void ShowPlainMessage(QWidget* parent, MessageIcon icon, const QString& title,
                      const QString& text) {
  QMessageBox box(BoxIcon(icon), LiteralWindowTitle(title), text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

QString LiteralWindowTitle(const QString& text) {
  QString title = text;
  return title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

std::unique_ptr<Dialogs> MakeWindowDialogs(QWidget* parent) {
  return std::make_unique<WindowDialogs>(parent);
}

}  // namespace zantle
