// Writing the files that export and preview make.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "cli/messages.h"

namespace zantle::cli {

// Writes `bytes` to `path` through a temporary file and a rename, so that an
// existing file stays whole when the write fails. Refuses to overwrite the card
// file `card_path` itself.
std::optional<Failure> WriteOutputFile(const QString& path, const QByteArray& bytes,
                                       const QString& card_path);

}  // namespace zantle::cli
