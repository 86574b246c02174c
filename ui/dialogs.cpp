/*
 * Builds Qt's own file dialogs and message boxes for the card editor. The file-type lists come
 * from the container facts: each family yields entries whose filter string matches its extensions
 * in any letter case. The save dialog picks the entry that fits the proposed name and keeps the
 * default suffix in step with the chosen entry, and the export dialogs get a row of extra controls
 * under the file type. WindowDialogs answers the Dialogs requests with these set-ups and starts
 * each file dialog in the document's folder or the folder last used.
 */
#include "ui/dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "core/card_container.h"
#include "preview/preview_animation.h"
#include "preview/preview_strip.h"
#include "ui/direction_dialog.h"
#include "ui/file_dialog_locale.h"

namespace zantle {

namespace {

// "*.[mM][cC][dD]": an extension matched whatever its case.
QString AnyCase(const QString& extension) {
  QString pattern = QStringLiteral("*.");
  for (const QChar c : extension) {
    // A non-letter, such as a digit, has no case and goes in unchanged.
    pattern += c.isLetter() ? QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper()) : QString(c);
  }
  return pattern;
}

CardFilter Entry(const QString& description, std::optional<ContainerKind> container,
                 const QStringList& extensions) {
  // The plain pattern of the usual extension leads: when the user picks another
  // entry, the save dialog puts that pattern's extension on the typed name.
  QStringList patterns;
  if (!extensions.isEmpty()) patterns << QStringLiteral("*.") + extensions.front();
  for (const QString& e : extensions) patterns << AnyCase(e);
  // An entry with no extensions matches every file name.
  if (extensions.isEmpty()) patterns << QStringLiteral("*");
  // E.g. Entry("X", Raw, {"ps"}) gives Filter "X (*.ps *.[pP][sS])" and Description "X"; EntryOf
  // accepts either string.
  return {description + QStringLiteral(" (") + patterns.join(QChar(' ')) + QChar(')'), description,
          container, extensions};
}

CardFilter WinpsmEntry() {
  return Entry(QStringLiteral("Winpsm形式(*.PS)"), ContainerKind::Raw, {QStringLiteral("ps")});
}
CardFilter BleemEntry() {
  return Entry(QStringLiteral("bleem!形式(*.MCD)"), ContainerKind::Raw, {QStringLiteral("mcd")});
}

// The entries of one container family, raw with the two formats of 2000 first.
std::vector<CardFilter> FamilyEntries(ContainerKind kind, bool withFirstRaw) {
  const QStringList& extensions = FactsOf(kind).Extensions;
  switch (kind) {
    case ContainerKind::Raw: {
      std::vector<CardFilter> raw;
      // The open list already places these two entries near its top, so it asks for the family
      // without them.
      if (withFirstRaw) raw = {WinpsmEntry(), BleemEntry()};
      // Emulators' usual extension first, so that it is the one added to a bare name.
      QStringList emulators = extensions;
      // The moved extension becomes Extensions[0], which serves as the plain leading pattern and
      // as the default suffix.
      emulators.move(emulators.indexOf(QStringLiteral("mcr")), 0);
      raw.push_back(
          Entry(QStringLiteral("エミュレータのカード(*.MCR, *.SRM, *.VMC など)"), kind, emulators));
      return raw;
    }
    case ContainerKind::DexDrive:
      return {Entry(QStringLiteral("DexDrive形式(*.GME)"), kind, extensions)};
    case ContainerKind::Vgs:
      return {Entry(QStringLiteral("VGS形式(*.MEM, *.VGS)"), kind, extensions)};
    case ContainerKind::PspVita:
      return {Entry(QStringLiteral("PSP・Vita形式(*.VMP、読み込みのみ)"), kind, extensions)};
  }
  // Reached only for a kind the switch does not list; such a kind contributes no entries.
  return {};
}

QStringList FilterStrings(const std::vector<CardFilter>& entries) {
  QStringList filters;
  for (const CardFilter& e : entries) filters << e.Filter;
  return filters;
}

// The entry of `entries` that `filter` names: QFileDialog hands back the whole
// filter string or, with the patterns hidden, the description alone.
const CardFilter* EntryOf(const std::vector<CardFilter>& entries, const QString& filter) {
  // The first entry matching either string wins. The pointer refers into `entries` and is only
  // valid while that vector lives.
  for (const CardFilter& e : entries) {
    if (e.Filter == filter || e.Description == filter) return &e;
  }
  return nullptr;
}

void CommonSetUp(QFileDialog& dialog) {
  // The widget-based dialog has the grid layout that AddExportChoice and SetUpAnimationDialog
  // extend.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // With details hidden, selectedNameFilter and filterSelected may report the description alone,
  // which is why EntryOf and ExportKindOfFilter accept both forms.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  ShowSizesAndDatesInDefaultLocale(dialog);
}

}  // namespace

std::vector<CardFilter> OpenFilterEntries() {
  // Every card file the editor opens, whatever its container, comes first.
  QStringList every;
  for (const ContainerKind kind : kContainerKinds) every << FactsOf(kind).Extensions;
  // Order: all card formats, Winpsm, bleem!, each family in kContainerKinds order, then all files.
  std::vector<CardFilter> entries = {
      Entry(QStringLiteral("メモリーカード（すべての形式）"), std::nullopt, every), WinpsmEntry(),
      BleemEntry()};
  for (const ContainerKind kind : kContainerKinds) {
    for (CardFilter& e : FamilyEntries(kind, false)) entries.push_back(std::move(e));
  }
  entries.push_back(Entry(QStringLiteral("すべてのファイル"), std::nullopt, {}));
  return entries;
}

std::vector<CardFilter> SaveFilterEntries(ContainerKind first) {
  std::vector<CardFilter> entries;
  auto add = [&entries](ContainerKind kind) {
    for (CardFilter& e : FamilyEntries(kind, true)) entries.push_back(std::move(e));
  };
  // When `first` is not writable, the list starts with the first writable kind in kContainerKinds
  // order. Every family is added with its first raw pair, so a raw family brings three entries.
  if (FactsOf(first).Writable) add(first);
  for (const ContainerKind kind : kContainerKinds) {
    if (kind != first && FactsOf(kind).Writable) add(kind);
  }
  return entries;
}

QStringList OpenFilters() {
  return FilterStrings(OpenFilterEntries());
}

void SetUpOpenDialog(QFileDialog& dialog) {
  CommonSetUp(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // The all-formats entry is selected at the start.
  const QStringList filters = OpenFilters();
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.front());
}

void SetUpSaveDialog(QFileDialog& dialog, const SaveFileRequest& request) {
  CommonSetUp(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const std::vector<CardFilter> entries = SaveFilterEntries(request.Container);
  dialog.setNameFilters(FilterStrings(entries));

  // The entry of the document's container that lists files like the proposed one.
  const CardFilter* selected = &entries.front();
  const QFileInfo proposed(request.SuggestedPath);
  const QString suffix = proposed.suffix().toLower();
  for (const CardFilter& e : entries) {
    // Stops at the first entry of another family, so a suffix another family shares cannot select
    // it.
    if (e.Container != entries.front().Container) break;
    if (!suffix.isEmpty() && e.Extensions.contains(suffix)) {
      selected = &e;
      break;
    }
  }
  dialog.selectNameFilter(selected->Filter);
  // QFileDialog puts this suffix on a typed name that has none.
  dialog.setDefaultSuffix(selected->Extensions.value(0));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
    // Every writable entry is in this list whatever the order, so any entry the user picks is
    // found.
    const std::vector<CardFilter> all = SaveFilterEntries(ContainerKind::Raw);
    if (const CardFilter* e = EntryOf(all, f)) dialog.setDefaultSuffix(e->Extensions.value(0));
  });
  // With no suggestion the folder is left to Run, which ChooseSaveFile lets pick one only in that
  // case.
  if (!request.SuggestedPath.isEmpty()) {
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
  }
}

ContainerKind SelectedContainer(const QFileDialog& dialog) {
  const std::vector<CardFilter> entries = SaveFilterEntries(ContainerKind::Raw);
  const CardFilter* e = EntryOf(entries, dialog.selectedNameFilter());
  // A filter that names no entry, or an entry without a container, counts as raw.
  return e && e->Container ? *e->Container : ContainerKind::Raw;
}

QStringList ImageOpenFilters() {
  return {QStringLiteral("画像ファイル(*.PNG, *.GIF, *.BMP) (*.[pP][nN][gG] *.[gG][iI][fF] "
                         "*.[bB][mM][pP])"),
          QStringLiteral("すべてのファイル (*)")};
}

QStringList ImageExportFilters() {
  // ExportKindOfFilter and AddExportChoice rely on this order: index 0 is the canvas, index 1 the
  // arrows.
  return {QStringLiteral("キャンバス 32×32 の PNG (*.png)"),
          QStringLiteral("8つの矢印を並べた 256×32 の PNG (*.png)")};
}

void SetUpImageDialog(QFileDialog& dialog, bool save) {
  CommonSetUp(dialog);
  dialog.setWindowTitle(save ? QStringLiteral("画像として書き出す")
                             : QStringLiteral("画像を読み込む"));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save) dialog.setDefaultSuffix(QStringLiteral("png"));
  const QStringList filters = save ? ImageExportFilters() : ImageOpenFilters();
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.front());
  if (save) AddExportChoice(dialog);
}

void AddExportChoice(QFileDialog& dialog) {
  auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
  // Without a grid no buttons are added, and the file-type entry alone chooses what is written.
  if (grid == nullptr) return;
  auto* label = new QLabel(QStringLiteral("書き出すもの:"), &dialog);
  auto* canvas = new QRadioButton(QStringLiteral("キャンバス (32×32)"), &dialog);
  canvas->setObjectName(QStringLiteral("optExportCanvas"));
  auto* arrows = new QRadioButton(QStringLiteral("8つの矢印を並べた絵 (256×32)"), &dialog);
  arrows->setObjectName(QStringLiteral("optExportArrows"));
  canvas->setChecked(true);
  auto* row = new QHBoxLayout;
  row->addWidget(canvas);
  row->addWidget(arrows);
  row->addStretch();
  // The new row goes under every existing row, its buttons spanning all columns after the label's.
  const int at = grid->rowCount();
  grid->addWidget(label, at, 0);
  grid->addLayout(row, at, 1, 1, grid->columnCount() - 1);
  // The buttons and the file-type entries say the same; either may be used.
  const QStringList filters = ImageExportFilters();
  // toggled fires on both check and uncheck; only the button turning on selects its entry.
  QObject::connect(canvas, &QRadioButton::toggled, &dialog, [&dialog, filters](bool on) {
    if (on) dialog.selectNameFilter(filters[0]);
  });
  QObject::connect(arrows, &QRadioButton::toggled, &dialog, [&dialog, filters](bool on) {
    if (on) dialog.selectNameFilter(filters[1]);
  });
  // setChecked on a button already checked emits no toggled, so the two directions of syncing
  // settle.
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, arrows, [arrows, canvas](const QString& f) {
        (ExportKindOfFilter(f) == ImageExportKind::Arrows ? arrows : canvas)->setChecked(true);
      });
}

ImageExportKind ExportKindOfFilter(const QString& filter) {
  // QFileDialog hands back the whole filter or, with the patterns hidden, its
  // description alone.
  const QString arrows = ImageExportFilters()[1];
  // E.g. the bare description of the arrows entry matches because the full filter starts with it
  // plus " (". Any string that matches neither form, including an unknown one, means the canvas.
  return filter == arrows || arrows.startsWith(filter + QStringLiteral(" ("))
             ? ImageExportKind::Arrows
             : ImageExportKind::Canvas;
}

QComboBox* SetUpAnimationDialog(QFileDialog& dialog, int zoom) {
  CommonSetUp(dialog);
  dialog.setWindowTitle(QStringLiteral("アニメーションGIFとして書き出す"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("gif"));
  dialog.setNameFilters({QStringLiteral("アニメーションGIF (*.gif)")});
  auto* sizes = new QComboBox(&dialog);
  sizes->setObjectName(QStringLiteral("cboAnimationSize"));
  // Item z − 1 stands for zoom z, sized kStripWidth·z by 2·kBandHeight·z; ChooseAnimationExport
  // reads the zoom back as index + 1.
  for (int z = 1; z <= kMaxPreviewZoom; ++z) {
    const QString size = QStringLiteral("%1×%2").arg(kStripWidth * z).arg(2 * kBandHeight * z);
    sizes->addItem(z == 1 ? QStringLiteral("等倍 (%1)").arg(size)
                          : QStringLiteral("%1倍 (%2)").arg(z).arg(size));
  }
  // A zoom outside 1..kMaxPreviewZoom selects the nearest end, e.g. 0 selects the first item.
  sizes->setCurrentIndex(std::clamp(zoom, 1, kMaxPreviewZoom) - 1);
  auto* label = new QLabel(QStringLiteral("大きさ(&Z):"), &dialog);
  label->setBuddy(sizes);
  // Qt's own dialog lays its rows out in a grid: the list joins them under the
  // file type.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(sizes, row, 1);
  }
  return sizes;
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
  // Fallback for a value outside the listed icons.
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
  // Fallback for a value outside the listed answers; the box then has no default button.
  return QMessageBox::NoButton;
}

class WindowDialogs : public Dialogs {
 public:
  WindowDialogs(QWidget* parent, std::function<QString()> documentFile)
      : parent_(parent), documentFile_(std::move(documentFile)) {}

  void ShowMessage(MessageIcon icon, const QString& title, const QString& text) override {
    ShowPlainMessage(parent_, icon, title, text);
  }

  Answer Ask(const WordedQuestion& question) override {
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    // A Cancel button appears only when the question asks for one.
    if (question.WithCancel) buttons |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, LiteralWindowTitle(question.Title), question.Text,
                    buttons, parent_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(BoxButton(question.Default));
    // Yes and No keep Qt's labels unless the question supplies its own wording.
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

  std::optional<int> ChooseDirection(const WordedDirectionQuestion& question) override {
    return AskDirection(parent_, question);
  }

  std::optional<QString> ChooseImageFile() override {
    QFileDialog dialog(parent_);
    SetUpImageDialog(dialog, false);
    if (!Run(dialog)) return std::nullopt;
    return dialog.selectedFiles().front();
  }

  std::optional<ImageExportChoice> ChooseImageExport() override {
    QFileDialog dialog(parent_);
    SetUpImageDialog(dialog, true);
    if (!Run(dialog)) return std::nullopt;
    return ImageExportChoice{dialog.selectedFiles().front(),
                             ExportKindOfFilter(dialog.selectedNameFilter())};
  }

  std::optional<AnimationExportChoice> ChooseAnimationExport(int zoom) override {
    QFileDialog dialog(parent_);
    const QComboBox* sizes = SetUpAnimationDialog(dialog, zoom);
    // This dialog runs without Run: no start folder is set and the folder it ends in is not
    // remembered.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      return std::nullopt;
    }
    return AnimationExportChoice{dialog.selectedFiles().front(), sizes->currentIndex() + 1};
  }

  std::optional<QString> ChooseOpenFile() override {
    QFileDialog dialog(parent_);
    SetUpOpenDialog(dialog);
    if (!Run(dialog)) return std::nullopt;
    return dialog.selectedFiles().front();
  }

  std::optional<ChosenSaveFile> ChooseSaveFile(const SaveFileRequest& request) override {
    QFileDialog dialog(parent_);
    SetUpSaveDialog(dialog, request);
    // A suggested path has already set the folder in SetUpSaveDialog, so Run picks one only when
    // there is none.
    if (!Run(dialog, request.SuggestedPath.isEmpty())) return std::nullopt;
    return ChosenSaveFile{dialog.selectedFiles().front(), SelectedContainer(dialog)};
  }

 private:
  // Runs `dialog` from the document's folder (unless it was set up with a folder of
  // its own), else the folder last used, else the home folder: never the program's
  // own. True when a file was chosen; its folder is remembered.
  bool Run(QFileDialog& dialog, bool startFolder = true) {
    if (startFolder) {
      const QString document = documentFile_ ? documentFile_() : QString();
      // Order: the document's folder, then the folder of the last chosen file, then the home
      // folder.
      const QString folder = !document.isEmpty()      ? QFileInfo(document).absolutePath()
                             : !lastFolder_.isEmpty() ? lastFolder_
                                                      : QDir::homePath();
      dialog.setDirectory(folder);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    // Later dialogs that start without a document fall back to this folder.
    lastFolder_ = QFileInfo(dialog.selectedFiles().front()).absolutePath();
    return true;
  }

  // QPointer turns null if the parent window is destroyed, so later boxes then open without a
  // parent.
  QPointer<QWidget> parent_;
  std::function<QString()> documentFile_;
  QString lastFolder_;
};

}  // namespace

void ShowPlainMessage(QWidget* parent, MessageIcon icon, const QString& title,
                      const QString& text) {
  QMessageBox box(BoxIcon(icon), LiteralWindowTitle(title), text, QMessageBox::Ok, parent);
  // Plain text, so file names and messages are never read as rich-text markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

QString LiteralWindowTitle(const QString& text) {
  QString title = text;
  // In a window title Qt takes "[*]" as the placeholder for the modified mark; doubling it makes
  // Qt show the characters literally.
  return title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

std::unique_ptr<Dialogs> MakeWindowDialogs(QWidget* parent, std::function<QString()> documentFile) {
  // The caller owns the returned object; it holds `parent` only through a QPointer.
  return std::make_unique<WindowDialogs>(parent, std::move(documentFile));
}

}  // namespace zantle
