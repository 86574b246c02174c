// Card image containers: which file holds its card image where, told apart by
// content and size (never by the file name), and the file bytes built back from a
// container and a card. Everything about the paint save works on the 131072-byte
// image inside; the header in front of it passes through unchanged.
//
// | kind     | header                           | image at | file size |
// | raw      | none                             | 0        | 131072    |
// | DexDrive | "123-456-STD", mirrors, comments | 0xF40    | 134976    |
// | VGS      | "VgsM", four numbers             | 0x40     | 131136    |
// | PSP/Vita | 00 "PMV", salt, signature        | 0x80     | 131200    |
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/card_image.h"
#include "core/container.h"
#include "core/words.h"

namespace zantle {

inline constexpr int kDexDriveHeaderSize = 0xF40;
inline constexpr int kVgsHeaderSize = 0x40;
inline constexpr int kPspVitaHeaderSize = 0x80;
// The longest container file. A reader never needs more of a file than this, plus
// one byte to tell a longer file from one of exactly this size.
inline constexpr int kLargestContainerSize = kDexDriveHeaderSize + kCardSize;
inline constexpr int kContainerReadLimit = kLargestContainerSize + 1;

// What each container is, for messages, dialogs and writers.
struct ContainerFacts {
  ContainerKind Kind{};
  const char* Name = nullptr;  // "DexDrive"
  int HeaderSize = 0;          // bytes in front of the image
  bool Writable = false;       // false: the file carries a signature this program cannot make
  QStringList Extensions;      // lower case, without the dot; the usual one first
};

const ContainerFacts& FactsOf(ContainerKind kind);

// Every kind, raw first, in the order the dialogs list them.
inline constexpr ContainerKind kContainerKinds[] = {ContainerKind::Raw, ContainerKind::DexDrive,
                                                    ContainerKind::Vgs, ContainerKind::PspVita};

// The size of a file holding one card in `kind`.
constexpr int ContainerFileSize(ContainerKind kind) {
  switch (kind) {
    case ContainerKind::DexDrive:
      return kDexDriveHeaderSize + kCardSize;
    case ContainerKind::Vgs:
      return kVgsHeaderSize + kCardSize;
    case ContainerKind::PspVita:
      return kPspVitaHeaderSize + kCardSize;
    case ContainerKind::Raw:
      break;
  }
  return kCardSize;
}

// The container that `bytes` are: a file's first bytes, `size` of them (at most
// kContainerReadLimit are needed; a count of kContainerReadLimit stands for any
// longer file). A container's magic decides; without it a DexDrive, VGS or PSP/Vita
// file of exactly its size with "MC" where its image starts is taken as one (files
// in the wild carry damaged magic); everything else is raw.
ContainerKind DetectContainer(const std::uint8_t* bytes, qint64 size);

struct UnwrapOutcome {
  bool Ok = false;
  ContainerKind Kind = ContainerKind::Raw;  // what the bytes were taken for, also on failure
  qint64 Needed = 0;                        // a cut-off container: the size it must have
  qint64 Got = 0;                           // ... and the bytes there were
  Words Error;                              // why, when !Ok
};

// Takes a card file's first bytes apart into its container (kind and header) and
// its card image. A raw file fills the image from its first byte, zeros past the
// file's end; the bytes past the image of a longer file are ignored, as are the
// bytes past a container's end. A file with a container's magic that is too short
// for that container is refused. `container` and `card` are written only on
// success.
UnwrapOutcome UnwrapCard(const QByteArray& bytes, CardContainer& container, CardBytes& card);

// The file bytes of `card` in `container`: its header, then the 131072 bytes.
QByteArray WrapCard(const CardContainer& container, const CardBytes& card);

// A new header for `card` in a writable `kind` (empty for raw). DexDrive: the magic,
// the directory mirrors filled from the card, empty comments. VGS: the magic and its
// four numbers.
QByteArray MakeContainerHeader(ContainerKind kind, const CardBytes& card);

// The container to write `card` in as `kind`: `from` itself when it is already of
// that kind (its header kept byte for byte), else `kind` with a new header.
CardContainer ConvertContainer(const CardContainer& from, ContainerKind kind,
                               const CardBytes& card);

// After directory frame `frame` (1-15) of `card` changed: a DexDrive header's
// mirrors of the frame's allocation state and next-block byte are brought up to
// date; when `newSave`, the comment of block `frame` is emptied as well (it
// described whatever the block held before). Other containers are left alone.
void NoteDirectoryChange(CardContainer& container, const CardBytes& card, int frame, bool newSave);

// The container a file name's extension usually stands for ("x.GME" gives
// DexDrive), ignoring case; nothing for an extension of no card container.
std::optional<ContainerKind> ContainerOfName(const QString& path);

}  // namespace zantle
