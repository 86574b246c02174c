// The program's help document AppDir + "Zantle.html" as data: reading it, cutting
// it into topics and searching them. No widgets; the help window shows the results.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include "core/words.h"

namespace zantle {

// A topic of the help document: an <h2 id="..."> heading and everything up to the
// next such heading (or the end of the body), as plain text.
struct HelpTopic {
  QString Anchor;
  QString Title;
  QString Text;
};

// The help document's file name; the About box shows it as the home page.
inline constexpr char kHelpFileName[] = "Zantle.html";

// The help document's path: `appDir` (ending in a separator) + kHelpFileName.
QString HelpFilePath(const QString& appDir);

// The longest help document read: many times the one the program ships.
inline constexpr qint64 kLargestHelpFile = 4 * 1024 * 1024;

// Reads the help document at `path` as UTF-8: only a regular file (a pipe or a
// device is refused without waiting on it), at most kLargestHelpFile bytes (a
// longer file is refused). False when it is missing or cannot be read; `error`
// (when given) then says so, naming the file.
bool ReadHelpFile(const QString& path, QString* html, Words* error);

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
