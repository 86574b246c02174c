// Writing the files that the commands make: the PNG of export, the GIF of
// preview, or standard output for "-".
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "cli/file_failures.h"
#include "cli/messages.h"
#include "core/container.h"
#include "core/file_access.h"

namespace zantle::cli {

// Writes `bytes` to `path` through a temporary file that is synced and renamed
// over the old one (core ReplaceFile), so that an existing file stays whole when
// the write fails. "-" writes to standard output instead (refused when it is a
// terminal; synced when it is a regular file). Refuses to overwrite the card file
// `cardPath` itself, and an existing output that is not a regular file (or a
// link to one).
std::optional<Failure> WriteOutputFile(const QString& path, const QByteArray& bytes,
                                       const QString& cardPath);

// The container a whole card is written in (convert, adapter read): `to` when
// given, else the one `out`'s extension names. A PSP/Vita card is refused.
std::optional<Failure> TargetContainer(std::optional<ContainerKind> to, const QString& out,
                                       ContainerKind& kind);

}  // namespace zantle::cli
