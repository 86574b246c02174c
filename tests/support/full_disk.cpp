#include "tests/support/full_disk.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstring>

namespace zantle::testing {

FullDisk::FullDisk(qint64 bytes) {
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
}

FullDisk::~FullDisk() {
  if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

bool FullDisk::Fill() const {
  const int fd = ::open(QFile::encodeName(Path(".filler")).constData(),
                        O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  static const char kPage[4096] = {};
  // Whole pages while they fit, then single bytes for what is left.
  for (const size_t step : {sizeof kPage, size_t{1}}) {
    while (::write(fd, kPage, step) > 0) {
    }
  }
  const bool full = errno == ENOSPC;
  ::close(fd);
  return full;
}

QStringList FullDisk::Entries() const {
  QStringList names =
      QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  names.removeAll(QStringLiteral(".filler"));
  return names;
}

}  // namespace zantle::testing
