// Reading the card named on the command line and finding its paint save.
#pragma once

#include <QString>
#include <optional>

#include "cli/messages.h"
#include "core/card_image.h"

namespace zantle::cli {

enum class CardUse {
  ReadOnly,  // info, export, preview: the file's first 131072 bytes, zeros past its end
  Rewrite,   // import: the file must be exactly one card image, 131072 bytes
};

// Reads the card at `path` into `card`; `card` is written only on success.
std::optional<Failure> ReadCard(const QString& path, CardUse use, CardBytes& card);

// The paint save's block (1-15), or the failure "no paint save" naming `path`.
std::optional<Failure> LocatePaintSave(const CardBytes& card, const QString& path, int& block);

// A failure for a file that cannot be opened for reading: missing, a folder or
// unreadable, with the system's reason.
Failure OpenFailure(const QString& path, const QString& reason);

}  // namespace zantle::cli
