#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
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

TEST(CardDialogs, FiltersShowTheirDescriptionsAndIgnoreCase) {
  QTemporaryDir dir;
  for (const char* name : {"FOO.PS", "foo.ps", "a.Mcd", "B.MCD", "notes.txt"}) {
    ASSERT_TRUE(WriteAll(dir.filePath(QString::fromLatin1(name)), "x"));
  }
  const struct {
    bool save;
    QStringList shown;
    std::vector<QStringList> listed;  // per filter
  } cases[] = {
      {false,
       {"Winpsm形式(*.PS)", "bleem!形式(*.MCD)", "すべてのファイル"},
       {{"FOO.PS", "foo.ps"},
        {"B.MCD", "a.Mcd"},
        {"B.MCD", "FOO.PS", "a.Mcd", "foo.ps", "notes.txt"}}},
      {true, {"Winpsm形式(*.PS)"}, {{"FOO.PS", "foo.ps"}}},
  };
  for (const auto& c : cases) {
    QFileDialog dialog;
    SetUpCardDialog(dialog, c.save);
    dialog.setDirectory(dir.path());
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(combo, nullptr);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(combo->currentIndex(), 0);
    const QStringList filters = c.save ? SaveFilters() : OpenFilters();
    for (size_t f = 0; f < c.listed.size(); ++f) {
      dialog.selectNameFilter(filters[f]);
      EXPECT_EQ(Listed(dialog, c.listed[f]), c.listed[f]) << "filter " << f;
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
    SCOPED_TRACE(c.question->Title.toStdString() + " ending " + std::to_string(int(c.ending)));
    std::optional<Answer> answer;
    const SeenBox seen = RunBox([&] { answer = dialogs->Ask(*c.question); }, c.ending);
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

}  // namespace
}  // namespace zantle::testing
