// The recovery file: while the document holds unsaved work, the running editor
// keeps a copy of everything that puts the document back in a file of its own in
// the user's state folder, so that a crash, a kill or a power cut loses nothing.
//
// The folder holds one "<id>.recovery" per running editor and its "<id>.lock"
// (a QLockFile naming the editor's process), so two editors never take each
// other's file: a recovery file whose lock can be taken was left by an editor that
// is no longer running. A file found damaged is set aside as "<id>.damaged".
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "core/state.h"
#include "core/words.h"

namespace zantle {

// What a recovery file holds: the document as it stood when the file was written.
struct RecoveredDocument {
  QDateTime Written;  // UTC
  QString CurrentPath;
  QString Caption;
  QByteArray Card;          // the card image, kCardSize bytes
  CardContainer Container;  // the file's container around it (raw in files of version 1)
  QString LastFilePath;     // the file the save dialog proposes
  qint64 LastFileSize = 0;  // its size when last read or written (version 3 on)
  std::array<Picture, kSlots> Arrows{};
  Picture Canvas{};
  Picture CanvasBaseline{};
  int CurrentArrow = 0;
  bool Dirty = false;
};

// The part of a recovery file that describes the document: equal for two states
// exactly when restoring either gives the same document. Used to see whether the
// document changed since the file was last written.
QByteArray RecoveryPayload(const AppState& state);

// The whole file: a header, the time `written`, the payload and a checksum over
// all of it, so that a file cut short or changed on disk is recognised.
QByteArray RecoveryFileBytes(const QByteArray& payload, const QDateTime& written);

// The largest payload a recovery file can hold (the card, the pictures, paths and
// captions come to well under a tenth of it), and so the largest recovery file: the
// 16-byte magic, version, time and payload size, the payload and the checksum.
inline constexpr qint64 kMaxRecoveryPayload = 4 * 1024 * 1024;
inline constexpr qint64 kLargestRecoveryFile = 16 + 4 + 8 + 4 + kMaxRecoveryPayload + 32;

// Takes a recovery file's bytes apart. False, with a Japanese reason, for bytes
// that are not a whole, intact recovery file of this program; `doc` is then
// unspecified.
bool ReadRecoveryBytes(const QByteArray& bytes, RecoveredDocument& doc, QString& reason);

// Reads the recovery file at `path` and takes it apart. Only a regular file is
// opened (a device, a pipe or a link to one is refused unread), and no more than
// kLargestRecoveryFile bytes and one are read: a larger file is refused at once.
// False, with a Japanese reason, like ReadRecoveryBytes.
bool ReadRecoveryFile(const QString& path, RecoveredDocument& doc, Words& reason);

// A recovery file left by an editor that is no longer running, with its lock held
// by this editor while the object lives: no other editor offers it meanwhile.
// The destructor releases the lock (and removes the lock file).
class LeftRecovery {
 public:
  LeftRecovery(QString file, std::unique_ptr<QLockFile> lock);
  ~LeftRecovery();
  LeftRecovery(const LeftRecovery&) = delete;
  LeftRecovery& operator=(const LeftRecovery&) = delete;

  const QString& File() const { return file_; }
  // Deletes the file (the user chose not to restore it).
  void Discard();
  // Renames the file to "<id>.damaged" (or "<id>-N.damaged" when taken) so that it
  // is never offered again but stays for a person to look at. The new path, or
  // nothing when it could not be renamed (then the file is deleted if possible).
  QString SetAside();

 private:
  QString file_;
  std::unique_ptr<QLockFile> lock_;
};

// The recovery folder as this editor sees it: its own file and lock, and the
// files left by others.
class RecoveryFolder {
 public:
  // `folder` is created only when the first recovery file is written.
  explicit RecoveryFolder(const QString& folder);
  // Releases this editor's lock. The recovery file itself stays unless
  // EndCleanly ran: an end without it is an end the user did not agree to.
  ~RecoveryFolder();
  RecoveryFolder(const RecoveryFolder&) = delete;
  RecoveryFolder& operator=(const RecoveryFolder&) = delete;

  // "zantle/recovery" in the user's state folder: $XDG_STATE_HOME, else
  // ~/.local/state, on Linux and the other Unix desktops.
  static QString DefaultPath();

  const QString& Folder() const { return folder_; }
  // This editor's recovery file (whether or not it exists).
  QString OwnFile() const;
  // True while this editor's recovery file exists as far as this editor knows.
  bool HasOwnFile() const { return hasOwnFile_; }

  // Writes `bytes` as this editor's recovery file, atomically (the old file stays
  // whole when anything fails). The first write creates the folder and takes the
  // lock. False when the file could not be written.
  bool WriteOwn(const QByteArray& bytes);
  // Deletes this editor's recovery file (its lock stays for the next write).
  void RemoveOwn();
  // The end of the program that the user agreed to: the file and the lock go.
  void EndCleanly();

  // Recovery files in the folder, newest first, each a full path; those of
  // running editors included (Claim tells them apart). One look at a folder that
  // usually does not exist: nothing else is touched when it is absent.
  QStringList RecoveryFiles() const;
  // Takes the lock of a file that RecoveryFiles named: nothing when a running
  // editor (this one included) holds it or the file is gone.
  std::unique_ptr<LeftRecovery> Claim(const QString& file) const;
  // The claimed file becomes this editor's own recovery file (renamed, not
  // copied). False when that failed; the claimed file is then left as it was.
  bool Adopt(LeftRecovery& claim);

 private:
  bool TakeOwnLock();

  QString folder_;
  QString id_;
  std::unique_ptr<QLockFile> ownLock_;
  bool hasOwnFile_ = false;
};

}  // namespace zantle
