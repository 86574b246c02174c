// Reading and writing whole card image files. Failures come back as a reason
// (core/core_phrases.h) that names no internals; nothing is shown from here.
#pragma once

#include <QString>

#include "core/card_image.h"
#include "core/container.h"
#include "core/file_access.h"
#include "core/words.h"

namespace zantle {

// Why a read or a write failed, for a message box. The other files the editor
// reads and writes (pictures) say it in the same words.
Words ReadReason(const FileError& error);
Words WriteReason(const FileError& error);

struct ReadOutcome {
  bool Ok = false;
  qint64 BytesRead = 0;  // how many bytes of the file went into the buffer
  bool Longer = false;   // the file holds more than the bytes read
  FileFault Fault = FileFault::None;
  int SystemError = 0;  // errno of the failing call, 0 when refused by the program
  Words Error;          // why the file could not be read (when !Ok)
};

// Reads at most the first `limit` bytes of the file at `path` into `out` from
// offset 0; the rest of `out` (past the file's end) is zeroed. Never reads more of
// a longer file than one byte past the limit (to tell that it is longer). Only a
// regular file is read: a device or a pipe is refused. `out` is written only when
// the read succeeds.
ReadOutcome ReadCardFile(const QString& path, CardBytes& out, qint64 limit = kCardSize);

struct ContainerReadOutcome : ReadOutcome {
  ContainerKind Kind = ContainerKind::Raw;  // what the file was taken for
  bool Cut = false;  // the file carries a container's magic but is too short for it
};

// Reads a card file in whatever container it is (core/card_container.h): at most
// kContainerReadLimit bytes of it, taken apart into `container` and `card`. A
// file that cannot be read, or a container cut short, fails with a reason; then
// neither `container` nor `card` is written.
ContainerReadOutcome ReadContainerFile(const QString& path, CardContainer& container,
                                       CardBytes& card);

struct WriteOutcome {
  bool Ok = false;
  FileFault Fault = FileFault::None;
  int SystemError = 0;
  Words Error;  // why the file could not be written
};

// The empty-card template beside the programs, read by New and by the command
// line's insert without a save file.
inline constexpr char kTemplateFileName[] = "emptymc.dat";

// Reads the template at `path` into `card` and checks what a new paint relies on:
// blocks 0 and 1 present and the paint save named in directory frame 1 and in no
// later frame. `card` is written only when the template is usable; else `reason`
// says why.
bool ReadTemplateCard(const QString& path, CardBytes& card, Words& reason);

// Writes exactly the 131072 bytes of `card` to `path` through a temporary file
// that is synced and renamed over the old one (see ReplaceFile: the old file stays
// whole when anything fails; a symbolic link is written through to its target;
// the file's mode, owner and group are kept).
WriteOutcome WriteCardFile(const QString& path, const CardBytes& card);

// `card` in `container` (its header, then the image), written the same way.
WriteOutcome WriteContainerFile(const QString& path, const CardContainer& container,
                                const CardBytes& card);

}  // namespace zantle
