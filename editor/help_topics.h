// The program's help document AppDir + "Zantle.html" as data: reading it, cutting
// it into topics and searching them. No widgets; the help window shows the results.
#pragma once

#include <QList>
#include <QString>

namespace zantle {

// A topic of the help document: an <h2 id="..."> heading and everything up to the
// next such heading (or the end of the body), as plain text.
struct HelpTopic {
  QString Anchor;
  QString Title;
  QString Text;
};

// The help document's path: `appDir` (ending in a separator) + "Zantle.html".
QString HelpFilePath(const QString& appDir);

// Reads the help document at `path` as UTF-8. False when it is missing or cannot be
// read; `error` (when given) then says so in Japanese, naming the file.
bool ReadHelpFile(const QString& path, QString* html, QString* error);

// The text a reader sees in a piece of HTML, on one line: tags removed (block tags
// such as <p>, <li> and table cells part words, inline tags such as <b> do not),
// the contents of <style> and <script> dropped, character references decoded and
// every run of blanks made one space.
QString PlainTextOfHtml(const QString& html);

// The topics of a help document, in document order.
QList<HelpTopic> HelpTopicsOf(const QString& html);

// The topics whose title or text contains every word of `query` (words split at
// blanks, ideographic blanks included; case, full-width and half-width forms
// ignored). Every topic for a query without words.
QList<HelpTopic> FindHelpTopics(const QList<HelpTopic>& topics, const QString& query);

}  // namespace zantle
