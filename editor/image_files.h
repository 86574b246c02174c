// Picture files seen from the document's side: telling a dropped picture from a
// card, reading a picture file with a bound, and keeping the image export away
// from every file that is not a PNG picture (a card above all). QtCore only:
// decoding and encoding the pictures is the window layer's.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "core/file_access.h"
#include "core/words.h"

namespace zantle {

// The largest picture file that is read, by the editor and by zantle-cli: 16 MiB.
// A 32 x 32 arrow, even enlarged 32 times, or a picture sheet is far smaller.
inline constexpr qint64 kPictureFileLimit = 16 * 1024 * 1024;

// Reads `file` from where it stands to its end, at most kPictureFileLimit bytes.
// A longer file sets `tooLarge` (one byte more having been read); `bytes` is left
// empty then, and after an error.
FileError ReadBoundedPicture(QFile& file, QByteArray& bytes, bool& tooLarge);

// True when the file at `path` begins like a PNG, GIF or BMP picture. Card images
// (raw ones begin "MC", the containers with their own marks) never do, so a file
// is told by its content, whatever its extension.
bool IsPictureFile(const QString& path);

struct PictureFileRead {
  bool Ok = false;
  QByteArray Bytes;
  Words Error;  // why it could not be read (when !Ok)
};

// Reads the whole picture file at `path`: only a regular file, at most
// kPictureFileLimit bytes (a longer file is refused, having read one byte more).
PictureFileRead ReadPictureFile(const QString& path);

// Why the image export must not write to `path`: a file that is there and is not
// a PNG picture (a card image, or anything else) is never replaced. Empty when
// the path is free or holds a PNG picture.
Words ImageExportRefusal(const QString& path);
// The same for the animated GIF export: only a GIF picture is replaced.
Words AnimationExportRefusal(const QString& path);

// Writes `png` (or a GIF) to `path` through a synced temporary file renamed over the old one.
// Empty on success, else why not.
Words WritePictureFile(const QString& path, const QByteArray& png);

}  // namespace zantle
