/*
 * Tests the help window that ShowHelpContents and ShowHelpSearch open over a small help file
 * written as Zantle.html into a temporary data folder. The fixture writes kHelp before each test
 * and, afterwards, closes every visible HelpWindow and delivers pending deferred deletes, so each
 * test starts with no window. HelpWindows finds the open windows among the top-level widgets, and
 * LinksOf reads the topic links out of the results page. The search cases type a query into the
 * search field and compare the listed links. The other tests cover contents and search sharing one
 * window, a result link opening its topic, and a missing or unreadable file giving an error
 * instead of a window.
 */
#include "ui/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "tests/support/fixtures.h"

namespace zantle {
namespace {

using testing::DataDir;
using testing::ReadAll;
using testing::SourceDir;

// Four topics with ids; "パレット" is inside <b> markup in the pens heading and plain in the transfer
// text, "&amp;" is an entity, and the contents list holds the link text "GET と SET", which the
// search cases depend on.
const char kHelp[] = R"(<html><head><meta charset="utf-8"><title>t</title></head><body>
<h1>Zantle</h1>
<h2 id="contents">目次</h2>
<ul><li><a href="#pens">ペン</a></li><li><a href="#transfer">GET と SET</a></li></ul>
<h2 id="pens">ペンと<b>パレット</b></h2>
<p>左ボタンと右ボタンに色を割り当てます。&amp; 虹色も選べます。</p>
<h2 id="transfer">GET と SET</h2>
<p>矢印をキャンバスに取り込みます。パレットは使いません。</p>
<h2 id="files">ファイル</h2>
<p>カードを保存します。</p>
</body></html>)";

QList<HelpWindow*> HelpWindows() {
  QList<HelpWindow*> found;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Only visible windows count, so a window that has been closed but not yet deleted is not
    // found.
    if (auto* h = qobject_cast<HelpWindow*>(w); h && h->isVisible()) found << h;
  }
  return found;
}

// The targets of the links on the results page, in order.
QStringList LinksOf(const QTextBrowser* browser) {
  QStringList links;
  // Every fragment that carries a link adds its href, in document order; a link split over
  // fragments of different formats would be listed once per fragment.
  for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QString href = it.fragment().charFormat().anchorHref();
      if (!href.isEmpty()) links << href;
    }
  }
  return links;
}

class HelpWindowTest : public ::testing::Test {
 protected:
  HelpWindowTest() { dir_.Write("Zantle.html", kHelp); }
  ~HelpWindowTest() override {
    for (HelpWindow* w : HelpWindows()) w->close();
    // Any window that deletes itself through deleteLater on close is destroyed here rather than
    // surviving into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Opens the search page and types `query`.
  HelpWindow* Search(const QString& query) {
    QString error;
    // Callers read the results straight after setText, so the search has to run on the text change
    // itself, without a turn of the event loop.
    EXPECT_TRUE(ShowHelpSearch(nullptr, dir_.Path(), &error)) << error.toStdString();
    const auto windows = HelpWindows();
    // Anything other than exactly one window gives null, which the callers' ASSERT_NE turns into a
    // failure.
    if (windows.size() != 1) return nullptr;
    windows[0]->SearchField()->setText(query);
    return windows[0];
  }

  DataDir dir_;
};

TEST_F(HelpWindowTest, ContentsAndSearchShareOneWindow) {
  QString error;
  ASSERT_TRUE(ShowHelpContents(nullptr, dir_.Path(), &error));
  ASSERT_EQ(HelpWindows().size(), 1);
  HelpWindow* window = HelpWindows()[0];
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Zantle ヘルプ"));
  EXPECT_FALSE(window->SearchShown());
  EXPECT_TRUE(window->Document()->toPlainText().contains(QStringLiteral("左ボタンと右ボタン")));

  // Opening the search on the same folder reuses the contents window and switches it to the search
  // page; opening the contents again switches it back.
  ASSERT_TRUE(ShowHelpSearch(nullptr, dir_.Path(), &error));
  ASSERT_EQ(HelpWindows().size(), 1);
  EXPECT_EQ(HelpWindows()[0], window);
  EXPECT_TRUE(window->SearchShown());

  ASSERT_TRUE(ShowHelpContents(nullptr, dir_.Path(), &error));
  EXPECT_FALSE(window->SearchShown());
}

struct SearchCase {
  const char* Name;
  const char* Query;
  QStringList Links;
};

// Expected links are in document order. The AllWordsMustMatch query separates its words with a
// full-width space. A query of one space lists all four topics, contents included.
const SearchCase kSearches[] = {
    {"WordInOneTopic", "キャンバス", {"#transfer"}},
    {"WordInTitleMarkup", "パレット", {"#pens", "#transfer"}},
    {"AllWordsMustMatch", "パレット　虹色", {"#pens"}},
    {"FullWidthAndCaseFolded", "ｇｅｔ", {"#contents", "#transfer"}},
    {"EntityDecoded", "&", {"#pens"}},
    {"UnknownWord", "ドラゴン", {}},
    {"EmptyListsEveryTopic", " ", {"#contents", "#pens", "#transfer", "#files"}},
};

class HelpSearchTest : public HelpWindowTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(HelpSearchTest, ListsTheTopicsHoldingEveryWord) {
  HelpWindow* window = Search(QString::fromUtf8(GetParam().Query));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(LinksOf(window->Results()), GetParam().Links);
  if (GetParam().Links.isEmpty()) {
    // No match shows a message on the results page rather than an empty page.
    EXPECT_TRUE(window->Results()->toPlainText().contains(QStringLiteral("ありません")));
  }
}

INSTANTIATE_TEST_SUITE_P(Queries, HelpSearchTest, ::testing::ValuesIn(kSearches),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HelpWindowTest, AResultLinkOpensItsTopic) {
  HelpWindow* window = Search(QStringLiteral("キャンバス"));
  ASSERT_NE(window, nullptr);
  // The signal is emitted directly, as a click on the link would emit it.
  emit window->Results()->anchorClicked(QUrl(QStringLiteral("#transfer")));
  EXPECT_FALSE(window->SearchShown());
  EXPECT_EQ(window->Document()->source().fragment(), QStringLiteral("transfer"));
}

// The help the program ships: searching for the picture commands leads to their
// topic, and the link opens it.
TEST_F(HelpWindowTest, TheShippedHelpLeadsFromTheClipboardToThePictureTopic) {
  DataDir shipped;
  // The shipped help is copied from the source tree into a folder of its own, independent of dir_.
  ASSERT_TRUE(shipped.Write("Zantle.html", ReadAll(SourceDir() + "/data/Zantle.html")));
  QString error;
  ASSERT_TRUE(ShowHelpSearch(nullptr, shipped.Path(), &error)) << error.toStdString();
  ASSERT_EQ(HelpWindows().size(), 1);
  HelpWindow* window = HelpWindows()[0];
  window->SearchField()->setText(QStringLiteral("クリップボード"));
  EXPECT_TRUE(LinksOf(window->Results()).contains(QStringLiteral("#images")));
  emit window->Results()->anchorClicked(QUrl(QStringLiteral("#images")));
  EXPECT_FALSE(window->SearchShown());
  EXPECT_EQ(window->Document()->source().fragment(), QStringLiteral("images"));
}

TEST_F(HelpWindowTest, AMissingOrUnreadableFileIsReportedWithoutAWindow) {
  struct Case {
    const char* Name;
    const char* Says;
    bool AsFolder;
  };
  const Case cases[] = {{"missing", "が見つかりません。", false},
                        {"folder", "を読み込めません。", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    DataDir empty;
    // Any Zantle.html the new folder holds is removed first, so the missing case finds none and
    // the folder case can make a directory of that name.
    QFile::remove(empty.File("Zantle.html"));
    if (c.AsFolder) QDir(empty.Path()).mkdir("Zantle.html");
    QString error;
    EXPECT_FALSE(ShowHelpContents(nullptr, empty.Path(), &error));
    // The search is called with a null error pointer, so it must fail without writing an error
    // message.
    EXPECT_FALSE(ShowHelpSearch(nullptr, empty.Path(), nullptr));
    EXPECT_TRUE(error.startsWith(QStringLiteral("ヘルプファイル "))) << error.toStdString();
    // The message names the path with native separators.
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(empty.File("Zantle.html"))));
    EXPECT_TRUE(error.endsWith(QString::fromUtf8(c.Says))) << error.toStdString();
    EXPECT_TRUE(HelpWindows().isEmpty());
  }
}

}  // namespace
}  // namespace zantle
