// The help document as data: its topics, their plain text and the search.
#include "editor/help_topics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "tests/support/fixtures.h"
#include "wording/wording.h"

namespace zantle {
namespace {

const char kHelp[] = R"(<html><head><title>t</title><style>h2 { color: blue; }</style></head>
<body>
<h1>Zantle</h1><p>前書き</p>
<h2 id="pens">ペンと<b>パレット</b></h2>
<p>左ボタンと<br>右ボタン&amp;虹色。</p>
<table><tr><th>色</th><td>GET</td></tr></table>
<h2 class="x" id="cards">ｶｰﾄﾞ　ファイル</h2>
<ul><li>開く</li><li>保存</li></ul>
</body>
<p>本文の外</p></html>)";

TEST(HelpTopicsTest, EachSecondLevelHeadingStartsATopicThatEndsAtTheNextOrAtTheBodyEnd) {
  const QList<HelpTopic> topics = HelpTopicsOf(QString::fromUtf8(kHelp));
  ASSERT_EQ(topics.size(), 2);
  EXPECT_EQ(topics[0].Anchor, "pens");
  EXPECT_EQ(topics[0].Title, QStringLiteral("ペンとパレット"));
  EXPECT_EQ(topics[0].Text, QStringLiteral("左ボタンと 右ボタン&虹色。 色 GET"));
  EXPECT_EQ(topics[1].Anchor, "cards");
  EXPECT_EQ(topics[1].Title, QStringLiteral("ｶｰﾄﾞ ファイル"));  // the ideographic blank too
  EXPECT_EQ(topics[1].Text, QStringLiteral("開く 保存"));
}

TEST(HelpTopicsTest, PlainTextPartsWordsAtBlocksOnlyAndDecodesReferences) {
  const struct {
    const char* html;
    const char* text;
  } cases[] = {
      {"a<b>b</b><i>c</i>", "abc"},
      {"<p>a</p><p>b</p>", "a b"},
      {"a<br>b<br/>c", "a b c"},
      {"<ul><li>a<li>b</ul>", "a b"},
      {"<tr><td>a</td><td>b</td></tr>", "a b"},
      {"  a \n\t b  ", "a b"},
      {"&lt;&gt;&amp;&quot;&apos;", "<>&\"'"},
      {"&#65;&#x42;&#X43;", "ABC"},
      {"a&nbsp;b", "a b"},
      {"a&unknown;b &#0; &", "a&unknown;b &#0; &"},
      {"a<!-- not shown -->b", "ab"},
      {"a<style>p { }</style>b<script>x()</script>c", "abc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlainTextOfHtml(QString::fromUtf8(c.html)), QString::fromUtf8(c.text)) << c.html;
  }
}

TEST(HelpTopicsTest, SearchNeedsEveryWordAndIgnoresWidthAndCase) {
  const QList<HelpTopic> topics = HelpTopicsOf(QString::fromUtf8(kHelp));
  const struct {
    const char* query;
    QStringList anchors;
  } cases[] = {
      {"虹色", {"pens"}},
      {"パレット", {"pens"}},         // in the title only
      {"get", {"pens"}},              // case
      {"ＧＥＴ", {"pens"}},           // full-width letters
      {"カード", {"cards"}},          // the title spells it in half-width katakana
      {"ファイル　開く", {"cards"}},  // ideographic blank between the words
      {"ボタン 保存", {}},            // the words are in different topics
      {"前書き", {}},                 // before the first topic
      {"本文の外", {}},               // after the body
      {"", {"pens", "cards"}},
      {" 　", {"pens", "cards"}},
  };
  for (const auto& c : cases) {
    QStringList found;
    for (const HelpTopic& t : FindHelpTopics(topics, QString::fromUtf8(c.query))) found << t.Anchor;
    EXPECT_EQ(found, c.anchors) << c.query;
  }
}

TEST(HelpFileTest, ReadsUtf8AndSaysWhyItCannot) {
  testing::DataDir dir;
  ASSERT_TRUE(dir.Write("Zantle.html", QByteArray("<p>ヘルプ</p>")));
  const QString path = HelpFilePath(dir.Path());
  EXPECT_EQ(path, dir.Path() + "Zantle.html");
  QString html;
  Words error;
  ASSERT_TRUE(ReadHelpFile(path, &html, &error));
  EXPECT_EQ(html, QStringLiteral("<p>ヘルプ</p>"));

  const QString shown = QDir::toNativeSeparators(path);
  ASSERT_TRUE(QFile::remove(path));
  EXPECT_FALSE(ReadHelpFile(path, &html, &error));
  EXPECT_EQ(Word(error), QStringLiteral("ヘルプファイル %1 が見つかりません。").arg(shown));
  ASSERT_TRUE(QDir(dir.Path()).mkdir("Zantle.html"));
  EXPECT_FALSE(ReadHelpFile(path, &html, nullptr));
  EXPECT_FALSE(ReadHelpFile(path, &html, &error));
  EXPECT_EQ(Word(error), QStringLiteral("ヘルプファイル %1 を読み込めません。").arg(shown));

  // Neither a pipe (no writer: a plain open would wait for one) nor a device nor a
  // file too large to be a help document is read; each is refused at once.
  ASSERT_TRUE(QDir(dir.Path()).rmdir("Zantle.html"));
  ASSERT_EQ(0, ::mkfifo(QFile::encodeName(path).constData(), 0600));
  const QString pipe = dir.File("pipe.html");
  ASSERT_TRUE(QFile::rename(path, pipe));
  const QString huge = dir.File("huge.html");
  QFile big(huge);
  ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(kLargestHelpFile + 1));
  big.close();
  for (const QString& target : {pipe, QStringLiteral("/dev/zero"), huge}) {
    SCOPED_TRACE(target.toStdString());
    ASSERT_TRUE(QFile::link(target, path));
    html.clear();
    EXPECT_FALSE(ReadHelpFile(path, &html, &error));
    EXPECT_EQ(Word(error), QStringLiteral("ヘルプファイル %1 を読み込めません。").arg(shown));
    EXPECT_TRUE(html.isEmpty());
    ASSERT_TRUE(QFile::remove(path));
  }
}

TEST(ShippedHelpTest, TheContentsListLinksEveryTopic) {
  QFile file(testing::SourceDir() + "/data/Zantle.html");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(file.readAll());
  const QList<HelpTopic> topics = HelpTopicsOf(html);
  ASSERT_GE(topics.size(), 5);
  for (const HelpTopic& topic : topics) {
    SCOPED_TRACE(topic.Anchor.toStdString());
    EXPECT_FALSE(topic.Title.isEmpty());
    EXPECT_FALSE(topic.Text.isEmpty());
    if (topic.Anchor != QLatin1String("contents")) {
      EXPECT_TRUE(html.contains(QStringLiteral("href=\"#%1\"").arg(topic.Anchor)));
    }
  }
  EXPECT_EQ(topics.front().Anchor, QStringLiteral("contents"));
  EXPECT_TRUE(std::any_of(topics.begin(), topics.end(),
                          [](const HelpTopic& t) { return t.Anchor == "feedback"; }));
}

// Every list, table and heading of the shipped help closes before the element
// around it does: a list left open would swallow the topics after it when the
// viewer lays the page out.
TEST(ShippedHelpTest, ListsTablesAndHeadingsAreClosedInOrder) {
  QFile file(testing::SourceDir() + "/data/Zantle.html");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(file.readAll());
  static const QRegularExpression tag(
      QStringLiteral("<(/?)(ol|ul|li|table|tr|th|td|h1|h2|h3)\\b[^>]*>"),
      QRegularExpression::CaseInsensitiveOption);
  QStringList open;
  for (const QRegularExpressionMatch& m : tag.globalMatch(html)) {
    const QString name = m.captured(2).toLower();
    const int line = html.left(m.capturedStart()).count(QLatin1Char('\n')) + 1;
    if (m.captured(1).isEmpty()) {
      open << name;
      continue;
    }
    ASSERT_FALSE(open.isEmpty()) << "</" << name.toStdString() << "> on line " << line;
    ASSERT_EQ(open.back(), name) << "</" << name.toStdString() << "> on line " << line;
    open.removeLast();
  }
  EXPECT_TRUE(open.isEmpty()) << open.join(QLatin1Char(' ')).toStdString();
}

TEST(ShippedHelpTest, ThePictureCommandsHaveATopicThatSearchFinds) {
  QFile file(testing::SourceDir() + "/data/Zantle.html");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<HelpTopic> topics = HelpTopicsOf(QString::fromUtf8(file.readAll()));
  const auto images = std::find_if(topics.begin(), topics.end(),
                                   [](const HelpTopic& t) { return t.Anchor == "images"; });
  ASSERT_NE(images, topics.end());
  // Each command by its menu caption, its shortcut, and what a user must know.
  for (const char* words :
       {"［編集］→［コピー］", "［編集］→［貼り付け］", "Ctrl+C", "Ctrl+V",
        "［ファイル］→［画像を読み込む］", "［ファイル］→［画像として書き出す］", "半分より透明",
        "Oklab", "1024×1024", "左上", "上書きしません", "--nearest"}) {
    EXPECT_TRUE(images->Text.contains(QString::fromUtf8(words))) << words;
  }
  for (const char* query : {"貼り付け", "クリップボード", "画像 書き出す"}) {
    const QList<HelpTopic> found = FindHelpTopics(topics, QString::fromUtf8(query));
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const HelpTopic& t) {
      return t.Anchor == "images";
    })) << query;
  }
}

// The cards topic names every container the editor opens, what a save does to a
// PSP/Vita card, and how to bring a card back to the handheld; search finds it.
TEST(ShippedHelpTest, TheCardsTopicNamesEveryContainerAndTheWayBackToTheHandheld) {
  QFile file(testing::SourceDir() + "/data/Zantle.html");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<HelpTopic> topics = HelpTopicsOf(QString::fromUtf8(file.readAll()));
  const auto cards = std::find_if(topics.begin(), topics.end(),
                                  [](const HelpTopic& t) { return t.Anchor == "files"; });
  ASSERT_NE(cards, topics.end());
  for (const char* words :
       {".PS", ".MCD", ".MCR", ".SRM", ".VMC", ".VM1", ".GME", ".MEM", ".VGS", ".VMP", "署名",
        "Zantle は署名しません", ".mcd", "convert", "extract", "insert", "拡張子を付けずに"}) {
    EXPECT_TRUE(cards->Text.contains(QString::fromUtf8(words))) << words;
  }
  for (const char* query : {"VMP", "DexDrive", "携帯機 戻す"}) {
    const QList<HelpTopic> found = FindHelpTopics(topics, QString::fromUtf8(query));
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const HelpTopic& t) {
      return t.Anchor == "files";
    })) << query;
  }
}

// Searching the shipped help for the caption of a symmetry or Arrow menu item (its
// access key left out) finds the topic on making a full set of arrows.
TEST(ShippedHelpTest, TheArrowSetItemsLeadToTheirTopic) {
  QFile file(testing::SourceDir() + "/data/Zantle.html");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<HelpTopic> topics = HelpTopicsOf(QString::fromUtf8(file.readAll()));
  for (const char* caption : {"左右対称に描く", "上下対称に描く", "4方向を作成",
                              "1Pの矢印を2Pにコピー", "2Pの矢印を1Pにコピー"}) {
    const QList<HelpTopic> found = FindHelpTopics(topics, QString::fromUtf8(caption));
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const HelpTopic& t) {
      return t.Anchor == "fullset";
    })) << caption;
  }
}

}  // namespace
}  // namespace zantle
