// A small file system of the test's own (tmpfs) that can be filled to the last
// byte, so that a write meets a full disk as a user's would. Mounting needs root
// (as in CI); elsewhere Ready() is false and Why() says why, for a skip message.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zantle::testing {

class FullDisk {
 public:
  // Mounts a file system of `bytes` (rounded up to whole pages) in a temporary folder.
  explicit FullDisk(qint64 bytes = 1024 * 1024);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool Ready() const { return mounted_; }
  QString Why() const { return why_; }
  QString Path(const QString& name) const { return dir_.path() + "/" + name; }
  // Takes every free byte with a filler file; true when the disk is then full.
  bool Fill() const;
  // The names in the file system's top folder, hidden ones included.
  QStringList Entries() const;

 private:
  QTemporaryDir dir_;
  bool mounted_ = false;
  QString why_;
};

}  // namespace zantle::testing
