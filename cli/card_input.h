// Reading the card named on the command line and finding its paint save.
#pragma once

#include <QString>
#include <optional>

#include "cli/messages.h"
#include "core/card_image.h"

namespace zantle::cli {

enum class CardUse {
  ReadOnly,  // export, preview: the file's first 131072 bytes, zeros past its end
  Listing,   // info: the file's first 131072 bytes; a shorter file is refused
  Rewrite,   // import: the file must be exactly one card image, 131072 bytes
};

// Reads the card at `path` into `card`; `card` is written only on success. Only a
// regular file is read, and never more than 131073 bytes of it.
std::optional<Failure> ReadCard(const QString& path, CardUse use, CardBytes& card);

// The paint save's block (1-15), or the failure "no paint save" naming `path`.
std::optional<Failure> LocatePaintSave(const CardBytes& card, const QString& path, int& block);

}  // namespace zantle::cli
