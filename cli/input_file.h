// Reading the files named on the command line: only regular files (or standard
// input for "-"), each with a bound of the program's own.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "cli/file_failures.h"
#include "cli/messages.h"
#include "core/file_access.h"

namespace zantle::cli {

// The name that stands for standard input (as PIC) and standard output (as OUT).
inline const QString kStandardStream = QStringLiteral("-");

// Reads the picture at `path`, or standard input when it is "-", refusing
// anything past kPictureFileLimit bytes (editor/image_files.h; at most one byte
// more is read).
std::optional<Failure> ReadPicture(const QString& path, QByteArray& bytes);

}  // namespace zantle::cli
