#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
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

}  // namespace
}  // namespace zantle::testing
