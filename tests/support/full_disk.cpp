/*
 * Implements FullDisk: the constructor prepares the folder and, for SmallFileSystem, mounts a
 * tmpfs over it; Fill takes the room away, Free gives it back, and the destructor frees and
 * unmounts. The flags ready_, mounted_ and limited_ carry the state between calls, and Fill
 * returns false unless the constructor set ready_.
 */
#include "tests/support/full_disk.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstring>

namespace zantle::testing {

FullDisk::FullDisk(Kind kind, qint64 bytes) : kind_(kind) {
  if (!dir_.isValid()) {
    why_ = QStringLiteral("cannot make a temporary folder");
    return;
  }
  // The file size limit needs no mount, so this kind is ready as soon as the folder exists.
  if (kind_ == Kind::FileSizeLimit) {
    ready_ = true;
    return;
  }
  if (geteuid() != 0) {
    why_ = QStringLiteral("mounting a small file system needs root (as in CI)");
    return;
  }
  const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
  if (::mount("zantle-full-disk", QFile::encodeName(dir_.path()).constData(), "tmpfs",
              MS_NOSUID | MS_NODEV, options.constData()) != 0) {
    why_ = QStringLiteral("cannot mount a tmpfs here: %1")
               .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return;
  }
  mounted_ = true;
  ready_ = true;
}

FullDisk::~FullDisk() {
  Free();
  // MNT_DETACH keeps the unmount from failing while a file on the tmpfs is still open.
  if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

int FullDisk::Error() const {
  return kind_ == Kind::FileSizeLimit ? EFBIG : ENOSPC;
}

bool FullDisk::Fill() {
  if (!ready_) return false;
  if (kind_ == Kind::FileSizeLimit) {
    if (limited_) return true;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (::getrlimit(RLIMIT_FSIZE, &oldLimit_) != 0 ||
        ::sigaction(SIGXFSZ, &ignore, &oldAction_) != 0) {
      return false;
    }
    // The old limit and signal action were saved first so Free can restore both; if the limit
    // cannot be set, the signal action is put back at once.
    rlimit none = oldLimit_;
    none.rlim_cur = 0;
    if (::setrlimit(RLIMIT_FSIZE, &none) != 0) {
      ::sigaction(SIGXFSZ, &oldAction_, nullptr);
      return false;
    }
    limited_ = true;
    return true;
  }
  const int fd = ::open(QFile::encodeName(Path(".filler")).constData(),
                        O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  static const char kPage[4096] = {};
  // Whole pages while they fit, then single bytes for what is left.
  for (const size_t step : {sizeof kPage, size_t{1}}) {
    // Each pass writes until a write fails; pages first, then single bytes fill the last partial
    // page.
    while (::write(fd, kPage, step) > 0) {
    }
  }
  // errno still holds the last write's failure; any error but ENOSPC counts as not full.
  const bool full = errno == ENOSPC;
  ::close(fd);
  return full;
}

void FullDisk::Free() {
  if (limited_) {
    ::setrlimit(RLIMIT_FSIZE, &oldLimit_);
    ::sigaction(SIGXFSZ, &oldAction_, nullptr);
    limited_ = false;
  }
  if (mounted_) QFile::remove(Path(".filler"));
}

QStringList FullDisk::Entries() const {
  QStringList names =
      QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  names.removeAll(QStringLiteral(".filler"));
  return names;
}

}  // namespace zantle::testing
