// The file around a card image. Players keep their cards raw (the 131072-byte
// image from the file's first byte) or behind the header of an adapter's or a
// handheld's file; the image inside is the same. See core/card_container.h for
// telling them apart and for building the file bytes back.
#pragma once

#include <QByteArray>

namespace zantle {

enum class ContainerKind {
  Raw,       // the image from byte 0 (.mcd, .mcr, .ps, .srm, ...)
  DexDrive,  // a 3904-byte header, then the image (.gme)
  Vgs,       // a 64-byte header, then the image (.mem, .vgs)
  PspVita,   // a 128-byte signed header, then the image (.vmp); never written
};

// A card file's container as read: its kind and the bytes in front of the image,
// kept byte for byte so that a save writes them back unchanged. A raw card has no
// header.
struct CardContainer {
  ContainerKind Kind = ContainerKind::Raw;
  QByteArray Header;
};

}  // namespace zantle
