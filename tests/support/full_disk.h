// A disk with no room left for the next write, met the way a user meets it:
// the write fails and the program must say so and keep the old file.
//
// Two kinds, one errno each:
// - FileSizeLimit: this process's file size limit (RLIMIT_FSIZE) drops to zero
//   while the disk is full, with SIGXFSZ ignored, so that every write that makes
//   a file longer fails with EFBIG instead of killing the process. Any user can
//   do it, and programs the test starts meanwhile (the command line) inherit it.
// - SmallFileSystem: a tmpfs of the test's own filled to the last byte, so that
//   the write fails with ENOSPC. Mounting needs root (as in CI); elsewhere
//   Ready() is false and Why() says why, for a skip message.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <QString>
#include <QTemporaryDir>
#include <ostream>

namespace zantle::testing {

class FullDisk {
 public:
  enum class Kind { FileSizeLimit, SmallFileSystem };

  // A folder for the test's files; a SmallFileSystem holds `bytes` (rounded up
  // to whole pages).
  explicit FullDisk(Kind kind, qint64 bytes = 1024 * 1024);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool Ready() const { return ready_; }
  QString Why() const { return why_; }
  // The errno a write meets while the disk is full.
  int Error() const;
  QString Path(const QString& name) const { return dir_.path() + "/" + name; }
  // Leaves no room for another byte; true when a write now fails with Error().
  bool Fill();
  // Gives the room back (the folder's files stay), so that other writes succeed.
  void Free();
  // The names in the folder, hidden ones included (the filler excepted).
  QStringList Entries() const;

 private:
  Kind kind_;
  QTemporaryDir dir_;
  bool ready_ = false;
  bool mounted_ = false;
  bool limited_ = false;
  rlimit oldLimit_{};
  struct sigaction oldAction_ {};
  QString why_;
};

// Both kinds, for tests parametrised over them.
inline constexpr FullDisk::Kind kFullDiskKinds[] = {FullDisk::Kind::FileSizeLimit,
                                                    FullDisk::Kind::SmallFileSystem};

inline void PrintTo(FullDisk::Kind kind, std::ostream* os) {
  *os << (kind == FullDisk::Kind::FileSizeLimit ? "FileSizeLimit" : "SmallFileSystem");
}

}  // namespace zantle::testing
