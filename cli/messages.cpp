/*
 * Formats and prints what the tool shows. Printable escapes a text character by character, and
 * FormatFailure builds the error line from it. The print functions send UTF-8 to stdout or stderr
 * and flush each time, and Report ties a command's optional failure to its exit code.
 */
#include "cli/messages.h"

#include <cstdio>

namespace zantle::cli {

QString Printable(const QString& text) {
  QString out;
  out.reserve(text.size());
  // Characters are taken one UTF-16 unit at a time, so both halves of a surrogate pair fall to the
  // default branch and are copied unchanged.
  for (const QChar c : text) {
    const ushort u = c.unicode();
    switch (c.category()) {
      case QChar::Other_Control:
        if (u == '\t') {
          out += QStringLiteral("\\t");
        } else if (u == '\n') {
          out += QStringLiteral("\\n");
        } else if (u == '\r') {
          out += QStringLiteral("\\r");
        } else {
          // For example, ESC (0x1b) becomes "\x1b", zero-padded to two hex digits.
          out += QStringLiteral("\\x%1").arg(u, 2, 16, QChar('0'));
        }
        break;
      case QChar::Other_Format:
      case QChar::Separator_Line:
      case QChar::Separator_Paragraph:
        out += QStringLiteral("\\u%1").arg(u, 4, 16, QChar('0'));
        break;
      default:
        out += c;
    }
  }
  return out;
}

QString FormatFailure(const Failure& failure) {
  QString line = QStringLiteral("エラー: %1 / error: %2").arg(failure.Ja, failure.En);
  if (!failure.Detail.isEmpty()) line += QStringLiteral(": ") + Printable(failure.Detail);
  return line;
}

void PrintFailure(const Failure& failure) {
  PrintErr(FormatFailure(failure) + '\n');
}

void PrintOut(const QString& text) {
  std::fputs(text.toUtf8().constData(), stdout);
  // Flushing after every write makes each result appear at once, even when stdout is a pipe or a
  // file.
  std::fflush(stdout);
}

void PrintErr(const QString& text) {
  std::fputs(text.toUtf8().constData(), stderr);
  std::fflush(stderr);
}

int Report(const std::optional<Failure>& failure) {
  if (!failure) return kExitOk;
  PrintFailure(*failure);
  return kExitFailure;
}

}  // namespace zantle::cli
