/*
 * Loads the help document, cuts its HTML into plain-text topics and filters those topics by a
 * typed query. ReadHelpFile yields the HTML string. HelpTopicsOf splits that string at each <h2>
 * carrying an id and passes each heading and the body after it through PlainTextOfHtml.
 * FindHelpTopics folds both the query and each topic with SearchForm before a substring test. The
 * regular expressions are function statics, built on first use and shared by later calls.
 */
#include "editor/help_topics.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

#include "core/file_access.h"
#include "core/native_path.h"
#include "editor/editor_phrases.h"

namespace zantle {

namespace {

// Folds full-width letters and digits, half-width katakana and case, so that what
// the user types matches however the document spells it.
QString SearchForm(const QString& text) {
  // NFKC turns a full-width "Ａ" into "A" and half-width katakana into full-width, and case folding
  // then makes "A" match "a". Query and topic both pass through here, so their forms compare
  // equal.
  return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

// The character a reference stands for ("amp", "#38", "#x26"); empty when unknown.
QString DecodeReference(const QString& name) {
  if (name.startsWith(u'#')) {
    bool ok = false;
    // "#x26" parses "26" in base 16 and "#38" parses "38" in base 10; both give "&". A bare "#x"
    // leaves nothing to parse, so ok stays false.
    const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
    const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
    // Zero, code points past Unicode and surrogate halves give empty, so the caller keeps the
    // reference as written.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    const char32_t c = code;
    return QString::fromUcs4(&c, 1);
  }
  static const QHash<QString, QString> named = {{QStringLiteral("amp"), QStringLiteral("&")},
                                                {QStringLiteral("lt"), QStringLiteral("<")},
                                                {QStringLiteral("gt"), QStringLiteral(">")},
                                                {QStringLiteral("quot"), QStringLiteral("\"")},
                                                {QStringLiteral("apos"), QStringLiteral("'")},
                                                {QStringLiteral("nbsp"), QStringLiteral(" ")},
                                                {QStringLiteral("copy"), QStringLiteral("©")},
                                                {QStringLiteral("times"), QStringLiteral("×")},
                                                {QStringLiteral("yen"), QStringLiteral("¥")},
                                                {QStringLiteral("middot"), QStringLiteral("·")},
                                                {QStringLiteral("rarr"), QStringLiteral("→")},
                                                {QStringLiteral("larr"), QStringLiteral("←")},
                                                {QStringLiteral("uarr"), QStringLiteral("↑")},
                                                {QStringLiteral("darr"), QStringLiteral("↓")},
                                                {QStringLiteral("hellip"), QStringLiteral("…")}};
  // The lookup is case-sensitive: "AMP" is unknown and returns empty.
  return named.value(name);
}

}  // namespace

QString HelpFilePath(const QString& appDir) {
  return appDir + QString::fromLatin1(kHelpFileName);
}

bool ReadHelpFile(const QString& path, QString* html, Words* error) {
  const QString shown = NativePath(path);
  QFile file;
  QByteArray bytes;
  bool longer = false;
  FileError fault = OpenRegularFile(path, file);
  if (!fault.Failed()) fault = ReadAtMost(file, kLargestHelpFile, bytes, longer);
  // Missing is tested before the general failure so that it gets its own message. On any failure,
  // `html` is left untouched.
  if (fault.Fault == FileFault::Missing) {
    if (error) *error = Words(EditorPhrase::HelpFileMissing, {shown});
    return false;
  }
  // `longer` means the file went past kLargestHelpFile. The partial read is refused rather than
  // shown cut short.
  if (fault.Failed() || longer) {
    if (error) *error = Words(EditorPhrase::HelpFileUnreadable, {shown});
    return false;
  }
  *html = QString::fromUtf8(bytes);
  return true;
}

QString PlainTextOfHtml(const QString& html) {
  static const QRegularExpression hidden(
      QStringLiteral(R"re(<!--.*?-->|<(style|script)\b[^>]*>.*?</\1\s*>)re"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression blockTag(
      QStringLiteral(R"re(</?(p|div|br|hr|li|ul|ol|dl|dt|dd|h[1-6]|table|thead|tbody|tfoot|)re"
                     R"re(tr|td|th|caption|pre|blockquote|address|section|article|nav|)re"
                     R"re(header|footer|body|html|title|head)\b[^>]*>)re"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression anyTag(QStringLiteral(R"re(<[^>]*>)re"));
  static const QRegularExpression reference(QStringLiteral(R"re(&(#?[0-9A-Za-z]+);)re"));

  QString text = html;
  // Comments, styles and scripts go first, so their contents cannot survive as text once the tags
  // are stripped.
  text.remove(hidden);
  // Block tags become a space before anyTag removes the rest. So "a</p><p>b" gives "a b", while
  // "a<b>b</b>" gives "ab".
  text.replace(blockTag, QStringLiteral(" "));
  text.remove(anyTag);
  QString decoded;
  decoded.reserve(text.size());
  qsizetype from = 0;
  // References are decoded only after the tags are gone, so "&lt;b&gt;" ends as the text "<b>" and
  // is not removed as a tag. `from` trails the end of the last decoded reference. In "x &zz;
  // &amp;", the unknown "&zz;" is copied along with the slice before "&amp;".
  for (auto it = reference.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString character = DecodeReference(m.captured(1));
    if (character.isEmpty()) continue;  // unknown: kept as written
    decoded += QStringView(text).mid(from, m.capturedStart() - from);
    decoded += character;
    from = m.capturedEnd();
  }
  decoded += QStringView(text).mid(from);
  return decoded.simplified();
}

QList<HelpTopic> HelpTopicsOf(const QString& html) {
  static const QRegularExpression heading(
      QStringLiteral(R"re(<h2\b[^>]*\bid\s*=\s*"([^"]+)"[^>]*>(.*?)</h2\s*>)re"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression bodyEnd(QStringLiteral("</body\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
  QList<QRegularExpressionMatch> headings;
  for (auto it = heading.globalMatch(html); it.hasNext();) headings << it.next();
  // Without a </body, the last topic runs to the end of the string.
  qsizetype end = html.indexOf(bodyEnd);
  if (end < 0) end = html.size();

  QList<HelpTopic> topics;
  for (qsizetype i = 0; i < headings.size(); ++i) {
    const QRegularExpressionMatch& m = headings[i];
    const qsizetype from = m.capturedEnd();
    // For a heading after </body, `to` is smaller than `from`, and the max below gives empty text
    // instead of a negative length.
    const qsizetype to = i + 1 < headings.size() ? headings[i + 1].capturedStart() : end;
    topics.push_back({m.captured(1), PlainTextOfHtml(m.captured(2)),
                      PlainTextOfHtml(html.mid(from, std::max<qsizetype>(0, to - from)))});
  }
  return topics;
}

QList<HelpTopic> FindHelpTopics(const QList<HelpTopic>& topics, const QString& query) {
  // With no words, all_of is true for every topic, so every topic is found.
  const QStringList words = SearchForm(query).simplified().split(u' ', Qt::SkipEmptyParts);
  QList<HelpTopic> found;
  for (const HelpTopic& topic : topics) {
    // The words contain no blanks, so a word cannot match across the newline that joins title and
    // text.
    const QString haystack = SearchForm(topic.Title + u'\n' + topic.Text);
    const bool all = std::all_of(words.begin(), words.end(),
                                 [&](const QString& word) { return haystack.contains(word); });
    if (all) found.push_back(topic);
  }
  return found;
}

}  // namespace zantle
