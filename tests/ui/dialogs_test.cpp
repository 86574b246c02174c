#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "tests/support/fixtures.h"

namespace zantle::testing {
namespace {

// The enabled file names that the dialog lists in its folder, sorted, once they
// equal `expected` or the listing has had three seconds to settle.
QStringList Listed(QFileDialog& dialog, const QStringList& expected) {
  auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
  if (!view) return {QStringLiteral("no list view")};
  QStringList names;
  (void)QTest::qWaitFor(
      [&] {
        names.clear();
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < view->model()->rowCount(root); ++r) {
          const QModelIndex i = view->model()->index(r, 0, root);
          if (view->model()->flags(i) & Qt::ItemIsEnabled) names << i.data().toString();
        }
        names.sort();
        return names == expected;
      },
      3000);
  return names;
}

QStringList Shown(QFileDialog& dialog) {
  auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  if (!combo) return {QStringLiteral("no file type list")};
  QStringList shown;
  for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
  return shown;
}

TEST(CardDialogs, OpenFiltersShowTheirDescriptionsAndIgnoreCase) {
  QTemporaryDir dir;
  for (const char* name : {"FOO.PS", "foo.ps", "a.Mcd", "B.MCD", "notes.txt", "epsxe000.MCR",
                           "slot.srm", "x.Gme", "y.MEM", "z.vgs", "SCEVMC0.VMP", "disc.bin"}) {
    ASSERT_TRUE(WriteAll(dir.filePath(QString::fromLatin1(name)), "x"));
  }
  QFileDialog dialog;
  SetUpOpenDialog(dialog);
  dialog.setDirectory(dir.path());
  EXPECT_EQ(Shown(dialog),
            (QStringList{"メモリーカード（すべての形式）", "Winpsm形式(*.PS)", "bleem!形式(*.MCD)",
                         "エミュレータのカード(*.MCR, *.SRM, *.VMC など)", "DexDrive形式(*.GME)",
                         "VGS形式(*.MEM, *.VGS)", "PSP・Vita形式(*.VMP、読み込みのみ)",
                         "すべてのファイル"}));
  EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentIndex(), 0);
  const std::vector<QStringList> listed = {
      {"B.MCD", "FOO.PS", "SCEVMC0.VMP", "a.Mcd", "epsxe000.MCR", "foo.ps", "slot.srm", "x.Gme",
       "y.MEM", "z.vgs"},
      {"FOO.PS", "foo.ps"},
      {"B.MCD", "a.Mcd"},
      {"B.MCD", "FOO.PS", "a.Mcd", "epsxe000.MCR", "foo.ps", "slot.srm"},
      {"x.Gme"},
      {"y.MEM", "z.vgs"},
      {"SCEVMC0.VMP"},
      {"B.MCD", "FOO.PS", "SCEVMC0.VMP", "a.Mcd", "disc.bin", "epsxe000.MCR", "foo.ps", "notes.txt",
       "slot.srm", "x.Gme", "y.MEM", "z.vgs"},
  };
  const QStringList filters = OpenFilters();
  ASSERT_EQ(filters.size(), qsizetype(listed.size()));
  for (size_t f = 0; f < listed.size(); ++f) {
    dialog.selectNameFilter(filters[f]);
    EXPECT_EQ(Listed(dialog, listed[f]), listed[f]) << "filter " << f;
  }
}

// Save As lists the writable containers, the document's first; the entry that
// matches the proposed name is selected, in the proposed folder.
TEST(CardDialogs, SaveDialogProposesTheDocumentAndItsContainerFirst) {
  QTemporaryDir dir;
  const QString raw1 = "Winpsm形式(*.PS)", raw2 = "bleem!形式(*.MCD)",
                raw3 = "エミュレータのカード(*.MCR, *.SRM, *.VMC など)",
                dex = "DexDrive形式(*.GME)", vgs = "VGS形式(*.MEM, *.VGS)";
  const struct {
    ContainerKind container;
    QString name;
    QStringList shown;
    QString selected;
  } cases[] = {
      {ContainerKind::Raw, "", {raw1, raw2, raw3, dex, vgs}, raw1},
      {ContainerKind::Raw, "card.PS", {raw1, raw2, raw3, dex, vgs}, raw1},
      {ContainerKind::Raw, "epsxe000.mcr", {raw1, raw2, raw3, dex, vgs}, raw3},
      {ContainerKind::Raw, "SCEVMC0.mcd", {raw1, raw2, raw3, dex, vgs}, raw2},
      {ContainerKind::DexDrive, "card.gme", {dex, raw1, raw2, raw3, vgs}, dex},
      {ContainerKind::Vgs, "card.VGS", {vgs, raw1, raw2, raw3, dex}, vgs},
      // A name of another container's extension: the document's container stays selected.
      {ContainerKind::Vgs, "card.gme", {vgs, raw1, raw2, raw3, dex}, vgs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    QFileDialog dialog;
    const QString path = c.name.isEmpty() ? QString() : dir.filePath(c.name);
    SetUpSaveDialog(dialog, {path, c.container});
    EXPECT_EQ(Shown(dialog), c.shown);
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), c.selected);
    EXPECT_EQ(SelectedContainer(dialog), c.container);
    EXPECT_EQ(dialog.testOption(QFileDialog::DontConfirmOverwrite), false);
    if (!path.isEmpty()) {
      EXPECT_EQ(QFileInfo(dialog.directory().absolutePath()).canonicalFilePath(),
                QFileInfo(dir.path()).canonicalFilePath());
      auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      EXPECT_EQ(name->text(), c.name);
    }
  }
}

// What a modal box showed, read while it was up.
struct BoxSeen {
  QString title;  // as the window system shows it
  QString text;
  Qt::TextFormat format = Qt::AutoText;
};

// File names that look like markup or a window-title marker show exactly.
TEST(MessageBoxes, ShowEveryTextAsPlainText) {
  const QString name = QStringLiteral("/cards/<b>bold</b> &lt;x&gt; [*].ps");
  QWidget parent;
  auto dialogs = MakeWindowDialogs(&parent);
  const struct {
    const char* what;
    std::function<void()> open;
    QMessageBox::StandardButton press;
  } cases[] = {
      {"message",
       [&] {
         dialogs->ShowMessage(MessageIcon::Error, QStringLiteral("読み込みエラー [*]"),
                              QStringLiteral("「%1」を読み込めませんでした。").arg(name));
       },
       QMessageBox::Ok},
      {"question",
       [&] {
         EXPECT_EQ(Answer::No,
                   dialogs->Ask({QStringLiteral("保存確認 [*]"), name, true, Answer::Cancel}));
       },
       QMessageBox::No},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto seen = std::make_shared<BoxSeen>();
    QTimer::singleShot(0, [seen, press = c.press] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      seen->title = box->windowHandle()->title();
      seen->text = box->text();
      seen->format = box->textFormat();
      box->button(press)->click();
    });
    c.open();
    EXPECT_EQ(Qt::PlainText, seen->format);
    EXPECT_TRUE(seen->text.contains(name)) << seen->text.toStdString();
    EXPECT_TRUE(seen->title.endsWith(QStringLiteral(" [*]"))) << seen->title.toStdString();
  }
}

// What a real message box showed, seen from inside its event loop.
struct SeenBox {
  bool shown = false;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// How the user ends the box.
enum class Ending { EscapeKey, CloseButton, EnterKey, YesButton };

// Runs `open` (which shows a modal box through the window dialogs and waits for it)
// while a timer finds the box as the active modal widget, notes what it shows and
// ends it the given way.
SeenBox RunBox(const std::function<void()>& open, Ending ending) {
  SeenBox seen;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    poll.stop();
    seen.shown = true;
    seen.icon = box->icon();
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.buttons = box->standardButtons();
    if (QAbstractButton* d = box->defaultButton()) seen.defaultButton = box->standardButton(d);
    switch (ending) {
      case Ending::EscapeKey:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
      case Ending::CloseButton:
        box->windowHandle()->close();
        break;
      case Ending::EnterKey:
        QTest::keyClick(box, Qt::Key_Return);
        break;
      case Ending::YesButton:
        box->button(QMessageBox::Yes)->click();
        break;
    }
  });
  poll.start();
  open();
  return seen;
}

// The two questions the program asks: the unsaved-changes prompt and the colour
// replace, with each way of ending them.
TEST(MessageBoxes, QuestionsShowTheirButtonsAndDefaultAndAnswerWhenClosed) {
  const Question saveChanges{QStringLiteral("保存確認"),
                             QStringLiteral("ペイントは変更されています。保存しますか？"), true,
                             Answer::No};
  const Question replace{QStringLiteral("色置換"),
                         QStringLiteral("置き換えます。\nよろしいですか？"), false, Answer::Yes};
  const auto yesNo = QMessageBox::Yes | QMessageBox::No;
  const struct {
    const Question* question;
    Ending ending;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    Answer answer;
  } cases[] = {
      {&saveChanges, Ending::EscapeKey, yesNo | QMessageBox::Cancel, QMessageBox::No,
       Answer::Cancel},
      {&saveChanges, Ending::CloseButton, yesNo | QMessageBox::Cancel, QMessageBox::No,
       Answer::Cancel},
      {&saveChanges, Ending::EnterKey, yesNo | QMessageBox::Cancel, QMessageBox::No, Answer::No},
      {&saveChanges, Ending::YesButton, yesNo | QMessageBox::Cancel, QMessageBox::No, Answer::Yes},
      {&replace, Ending::EscapeKey, yesNo, QMessageBox::Yes, Answer::No},
      {&replace, Ending::CloseButton, yesNo, QMessageBox::Yes, Answer::No},
      {&replace, Ending::EnterKey, yesNo, QMessageBox::Yes, Answer::Yes},
  };
  QWidget owner;
  owner.show();
  const std::unique_ptr<Dialogs> dialogs = MakeWindowDialogs(&owner);
  for (const auto& c : cases) {
    SCOPED_TRACE(Word(c.question->Title).toStdString() + " ending " +
                 std::to_string(int(c.ending)));
    std::optional<Answer> answer;
    const SeenBox seen = RunBox([&] { answer = dialogs->Ask(Word(*c.question)); }, c.ending);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.title, c.question->Title);
    EXPECT_EQ(seen.text, c.question->Text);
    EXPECT_EQ(seen.buttons, c.buttons);
    EXPECT_EQ(seen.defaultButton, c.defaultButton);
    EXPECT_EQ(answer, c.answer);
  }
}

TEST(MessageBoxes, MessagesShowTheirIconAndOneOkButton) {
  const struct {
    MessageIcon icon;
    QMessageBox::Icon shown;
    Ending ending;
  } cases[] = {
      {MessageIcon::Error, QMessageBox::Critical, Ending::EnterKey},
      {MessageIcon::Warning, QMessageBox::Warning, Ending::EscapeKey},
      {MessageIcon::Information, QMessageBox::Information, Ending::CloseButton},
  };
  QWidget owner;
  owner.show();
  const std::unique_ptr<Dialogs> dialogs = MakeWindowDialogs(&owner);
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.icon));
    bool returned = false;
    const SeenBox seen = RunBox(
        [&] {
          dialogs->ShowMessage(c.icon, QStringLiteral("開く"), QStringLiteral("読めません。"));
          returned = true;
        },
        c.ending);
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(returned);
    EXPECT_EQ(seen.icon, c.shown);
    EXPECT_EQ(seen.title, QStringLiteral("開く"));
    EXPECT_EQ(seen.text, QStringLiteral("読めません。"));
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  }
}

// Picks entry `index` of the dialog's file type list as a click would.
void PickEntry(QComboBox& combo, int index) {
  combo.setCurrentIndex(index);
  emit combo.activated(index);
  emit combo.textActivated(combo.itemText(index));
}

// A name typed without an extension gets the one of the entry chosen when the
// dialog is accepted; a name with one keeps it.
TEST(CardDialogs, SaveDialogAddsTheChosenEntrysExtension) {
  QTemporaryDir dir;
  const struct {
    QString typed;
    int entry;  // of SaveFilterEntries(Raw)
    QString saved;
    ContainerKind container;
  } cases[] = {
      {"out", 0, "out.ps", ContainerKind::Raw},
      {"out", 1, "out.mcd", ContainerKind::Raw},
      {"out", 2, "out.mcr", ContainerKind::Raw},
      {"out", 3, "out.gme", ContainerKind::DexDrive},
      {"out", 4, "out.mem", ContainerKind::Vgs},
      {"keep.srm", 3, "keep.srm", ContainerKind::DexDrive},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved.toStdString());
    QFileDialog dialog;
    SetUpSaveDialog(dialog, {dir.filePath("start.ps"), ContainerKind::Raw});
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(combo && name);
    // As the user does it: pick the entry in the list, then type the name.
    PickEntry(*combo, c.entry);
    name->setText(c.typed);
    QMetaObject::invokeMethod(&dialog, "accept");
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_FALSE(dialog.selectedFiles().isEmpty());
    EXPECT_EQ(QFileInfo(dialog.selectedFiles().front()).fileName(), c.saved);
    EXPECT_EQ(SelectedContainer(dialog), c.container);
  }
}

// Picking another entry after the name was filled in gives the name that entry's
// extension, so the name and the container chosen agree.
TEST(CardDialogs, PickingAnEntryChangesTheProposedNamesExtension) {
  QTemporaryDir dir;
  QFileDialog dialog;
  SetUpSaveDialog(dialog, {dir.filePath("card.ps"), ContainerKind::Raw});
  auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_TRUE(combo && name);
  const QStringList expected = {"card.ps", "card.mcd", "card.mcr", "card.gme", "card.mem"};
  for (int i = int(expected.size()) - 1; i >= 0; --i) {
    PickEntry(*combo, i);
    EXPECT_EQ(name->text(), expected[i]);
  }
}

// The real question box: buttons named by the question, the Yes button the default
// (Enter), Escape answering No. Standard texts where the question names none.
TEST(QuestionBox, NamedButtonsKeepTheirAnswers) {
  const struct {
    QString yes, no;
    Qt::Key key;
    QStringList shown;
    Answer answer;
  } cases[] = {
      {QStringLiteral("作成"),
       QStringLiteral("キャンセル"),
       Qt::Key_Return,
       {QStringLiteral("作成"), QStringLiteral("キャンセル")},
       Answer::Yes},
      {QStringLiteral("コピー"),
       QStringLiteral("キャンセル"),
       Qt::Key_Escape,
       {QStringLiteral("コピー"), QStringLiteral("キャンセル")},
       Answer::No},
      {{}, {}, Qt::Key_Return, {}, Answer::Yes},
  };
  const auto dialogs = MakeWindowDialogs(nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yes.toStdString());
    Question question;
    question.Title = QStringLiteral("4方向を作成");
    question.Text = QStringLiteral("質問");
    question.YesText = c.yes;
    question.NoText = c.no;
    QStringList shown;
    QString defaultText;
    // Answers the box once it is up, as a user would from the keyboard.
    std::function<void()> answer = [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return QTimer::singleShot(10, answer);
      for (QAbstractButton* button : box->buttons()) shown << button->text();
      defaultText = box->defaultButton()->text();
      QTest::keyClick(box, c.key);
    };
    QTimer::singleShot(0, answer);
    EXPECT_EQ(dialogs->Ask(Word(question)), c.answer);
    shown.sort();
    if (!c.shown.isEmpty()) {
      QStringList want = c.shown;
      want.sort();
      EXPECT_EQ(shown, want);
      EXPECT_EQ(defaultText, c.yes);
    } else {
      EXPECT_EQ(shown.size(), 2);
      EXPECT_FALSE(shown.contains(QStringLiteral("作成")));
    }
  }
}

}  // namespace
}  // namespace zantle::testing

namespace zantle::testing {
namespace {

// What the export writes is chosen with two visible option buttons that follow the
// file-type list and that the list follows.
TEST(ImageDialogs, TheExportChoiceShowsAsTwoOptionButtonsInStepWithTheFileTypes) {
  QFileDialog dialog;
  SetUpImageDialog(dialog, true);
  dialog.show();
  auto* canvas = dialog.findChild<QAbstractButton*>(QStringLiteral("optExportCanvas"));
  auto* arrows = dialog.findChild<QAbstractButton*>(QStringLiteral("optExportArrows"));
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(arrows, nullptr);
  EXPECT_TRUE(canvas->isVisible() && arrows->isVisible());
  EXPECT_TRUE(canvas->isChecked());
  arrows->click();
  EXPECT_EQ(ExportKindOfFilter(dialog.selectedNameFilter()), ImageExportKind::Arrows);
  auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  ASSERT_NE(types, nullptr);
  types->setCurrentIndex(0);
  emit types->textActivated(types->itemText(0));
  EXPECT_TRUE(canvas->isChecked());
  EXPECT_EQ(ExportKindOfFilter(dialog.selectedNameFilter()), ImageExportKind::Canvas);
}

}  // namespace
}  // namespace zantle::testing
