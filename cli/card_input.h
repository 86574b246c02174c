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
  ReadOnly,  // export, preview, extract: the card inside the file, zeros past a raw file's end
  Listing,   // info, convert: the same, but a raw file shorter than a card is refused
  Rewrite,   // import, insert: the file must be exactly one card in its container
};

// Reads the card at `path` into `container` and `card`; both are written only on
// success. Only a regular file is read, and never more than the largest container
// plus one byte. A file with a container's magic that is too short for it is
// refused whatever the use.
std::optional<Failure> ReadCard(const QString& path, CardUse use, CardContainer& container,
                                CardBytes& card);
// The same when the container does not matter.
std::optional<Failure> ReadCard(const QString& path, CardUse use, CardBytes& card);

// The paint save's block (1-15), or the failure "no paint save" naming `path`.
std::optional<Failure> LocatePaintSave(const CardBytes& card, const QString& path, int& block);

// The failure "no memory card image" when the card does not begin with "MC" (the
// header frame of every card): the file is something else, or the container was
// taken wrongly.
std::optional<Failure> RequireCardImage(const CardBytes& card, const QString& path,
                                        ContainerKind kind);

// The refusal to write a PSP/Vita card, whose signature this program cannot make.
std::optional<Failure> RequireWritable(ContainerKind kind, const QString& path);

// "DexDrive (.gme)": the container's name and its extensions, for messages.
QString ContainerLabel(ContainerKind kind);

}  // namespace zantle::cli
