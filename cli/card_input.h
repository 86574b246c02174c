// Reading the card named on the command line, in whatever container it is (raw,
// DexDrive, VGS, PSP/Vita), and finding its paint save.
#pragma once

#include <QString>
#include <optional>

#include "cli/messages.h"
#include "core/card_image.h"
#include "core/container.h"

namespace zantle::cli {

enum class CardUse {
  Read,     // info, export, preview, convert, extract: the card inside the file
  Rewrite,  // import, insert: the same, and the file must be exactly one card in its
            // container, which must be one this program writes
};

// Reads the card at `path` into `container` and `card`; both are written only on
// success. Only a regular file is read, and never more than the largest container
// plus one byte. Every command takes or refuses a card file by the same rule: a
// file with a container's magic that is too short for it, a file shorter than a
// card in its container, and a card that does not begin with "MC" (the header
// frame of every card: the file is something else, or would be read at the wrong
// offset) are refused. Rewrite refuses besides a longer file (writing it back as
// one card would cut off the rest) and a PSP/Vita card.
std::optional<Failure> ReadCard(const QString& path, CardUse use, CardContainer& container,
                                CardBytes& card);
// The same when the container does not matter.
std::optional<Failure> ReadCard(const QString& path, CardUse use, CardBytes& card);

// The paint save's block (1-15), or the failure "no paint save" naming `path`.
std::optional<Failure> LocatePaintSave(const CardBytes& card, const QString& path, int& block);

// "DexDrive (.gme)": the container's name and its extensions, for messages.
QString ContainerLabel(ContainerKind kind);

}  // namespace zantle::cli
