#include "cli/messages.h"

#include <cstdio>

namespace zantle::cli {

QString FormatFailure(const Failure& failure) {
  QString line = QStringLiteral("エラー: %1 / error: %2").arg(failure.Ja, failure.En);
  if (!failure.Detail.isEmpty()) line += QStringLiteral(": ") + failure.Detail;
  return line;
}

void PrintFailure(const Failure& failure) {
  PrintErr(FormatFailure(failure) + '\n');
}

void PrintOut(const QString& text) {
  std::fputs(text.toUtf8().constData(), stdout);
  std::fflush(stdout);
}

void PrintErr(const QString& text) {
  std::fputs(text.toUtf8().constData(), stderr);
  std::fflush(stderr);
}

}  // namespace zantle::cli
