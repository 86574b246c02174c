// What the command-line tool prints: one-line errors in Japanese and English on
// stderr, results on stdout, both as UTF-8.
#pragma once

#include <QString>
#include <optional>

namespace zantle::cli {

// 0 success, 1 a user error (a file, a picture, a card that cannot be used),
// 2 a usage error (the command line itself).
enum ExitCode : int { kExitOk = 0, kExitFailure = 1, kExitUsage = 2 };

// Why a command could not be done: the same reason in Japanese and in English,
// and the detail shown after them (a path, positions, a system reason).
struct Failure {
  QString Ja;
  QString En;
  QString Detail;
};

// "エラー: <Ja> / error: <En>: <Detail>", without a line end; the detail and its
// colon are left out when the detail is empty. The detail is shown through
// Printable, so that a name cannot break the line.
QString FormatFailure(const Failure& failure);

// `text` with every character that would act on a terminal or break a line or a
// tab-separated column written as an escape: tab, line feed and carriage return
// as \t, \n, \r; other control characters as \xNN; format characters (such as
// the bidirectional overrides) and line or paragraph separators as \uNNNN.
QString Printable(const QString& text);

void PrintFailure(const Failure& failure);  // one line on stderr
// A command's exit status: 0 without a failure; else the failure printed, and 1.
int Report(const std::optional<Failure>& failure);
void PrintOut(const QString& text);  // as is, on stdout
void PrintErr(const QString& text);  // as is, on stderr

}  // namespace zantle::cli
