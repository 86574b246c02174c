// Reading and replacing files without trusting what the file system says about
// them: a reader opens only regular files and never waits on a pipe, reads with a
// bound of its own, and a writer replaces a file only once the new bytes are on
// the disk. Paths are turned into the system's bytes with QFile::encodeName.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zantle {

// What stood in the way; the system's errno, where there is one, rides along.
enum class FileFault {
  None,
  Missing,       // nothing at the path (or a link to nothing)
  Folder,        // a folder where a file is needed
  NotRegular,    // a device, a pipe or a socket where a regular file is needed
  NoRights,      // the file or its folder may not be read or written
  FolderLocked,  // the folder may not be written: no new file can be made in it
  NoFolder,      // the folder a new file would go into does not exist
  ReadFailed,    // opened, but a read failed
  WriteFailed,   // creating, writing, syncing or renaming failed
  NoSpace,       // the file system is full (or the user's quota is)
};

struct FileError {
  FileFault Fault = FileFault::None;
  int SystemError = 0;   // errno of the failing call, 0 when the program itself refused
  bool NewFile = false;  // a failed write made a new file: no old one stood at the path
  bool Failed() const { return Fault != FileFault::None; }
};

// Opens `path` for reading when it is, after symbolic links, a regular file. A
// FIFO or a device is refused without blocking and without reading from it.
FileError OpenRegularFile(const QString& path, QFile& file);

// Reads from the current position of `file` until `limit` bytes are in `out` or
// the file ends. `longer` tells whether the file holds more than that; one byte
// past the limit is read to know it, never more.
FileError ReadAtMost(QFile& file, qint64 limit, QByteArray& out, bool& longer);

// Replaces the file at `path` (after symbolic links, which stay links) with
// `bytes`: a temporary file in the same folder is written, flushed, synced and
// renamed over the old one, and the folder is synced. On any failure the old
// file stays whole and no temporary file is left. An existing file keeps its
// mode, and its owner and group wherever the user may set them (always as root).
// Refuses what is not a regular file, and a file the user may not write. A folder
// that takes no new file fails with FolderLocked, however writable the file is.
FileError ReplaceFile(const QString& path, const QByteArray& bytes);

// The file a write to `path` replaces: the end of a chain of symbolic links (the
// file a dangling link names), else `path` itself.
QString ResolveLinks(const QString& path);

// True when `a` and `b` name the same file: the same file after symbolic links
// when both exist, else the same absolute path. False when either is empty.
bool SameFile(const QString& a, const QString& b);

// True when `bytes`, a name as the system gave it, comes back unchanged from
// QFile::decodeName and encodeName; a name that does not cannot be opened
// through Qt under its own name.
bool NameSurvivesDecoding(const QByteArray& bytes);

// `bytes` for showing: valid UTF-8 as it is, every other byte as \xNN.
QString ShowName(const QByteArray& bytes);

}  // namespace zantle
