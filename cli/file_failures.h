// How zantle-cli reports a file it could not read or write, in both languages:
// the one place of these lines (the window words the same faults in wording/).
#pragma once

#include <QString>

#include "cli/messages.h"
#include "core/file_access.h"

namespace zantle::cli {

// The system's reason for a failed call, in English, or empty when the program
// refused by itself.
QString SystemReason(const FileError& error);

// Why the file at `path` could not be read: missing, a folder, not a regular file,
// no rights, or the system's reason.
Failure ReadFailure(const QString& path, const FileError& error);

enum class WrittenFile { Output, Card };

// The failure of a write to `path` that ReplaceFile reported.
Failure WriteFailure(const QString& path, const FileError& error,
                     WrittenFile what = WrittenFile::Output);

}  // namespace zantle::cli
