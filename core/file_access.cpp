#include "core/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <cerrno>

namespace zantle {

namespace {

// Symbolic links are followed this many levels at most before the path is taken
// as it stands (a loop of links then fails like any other bad path).
constexpr int kMaxLinkDepth = 40;
// Names tried for the temporary file before giving up.
constexpr int kTemporaryTries = 100;

FileError Fault(FileFault fault, int systemError = 0) {
  return {fault, systemError};
}

// The fault of a failed open, create or write, from its errno.
FileError FromErrno(int error, FileFault otherwise) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return Fault(otherwise == FileFault::ReadFailed ? FileFault::Missing : FileFault::NoFolder,
                   error);
    case EACCES:
    case EPERM:
      return Fault(FileFault::NoRights, error);
    case EISDIR:
      return Fault(FileFault::Folder, error);
    case ENOSPC:
    case EDQUOT:
      return Fault(FileFault::NoSpace, error);
    default:
      return Fault(otherwise, error);
  }
}

QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  if (slash == 0) return QByteArrayLiteral("/");
  return path.left(slash);
}

QByteArray ResolveLinkBytes(const QByteArray& path) {
  QByteArray target = path;
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    struct stat st {};
    if (::lstat(target.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    QByteArray next(st.st_size > 0 ? st.st_size + 1 : PATH_MAX, '\0');
    const ssize_t n = ::readlink(target.constData(), next.data(), next.size());
    if (n <= 0 || n >= next.size()) break;
    next.truncate(n);
    target = next.startsWith('/') ? next : FolderOf(target) + '/' + next;
  }
  return target;
}

bool WriteAll(int fd, const char* data, qint64 size, int& error) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    data += n;
    size -= n;
  }
  return true;
}

// Creates a new, empty temporary file beside `target`, named after it, readable
// and writable by the owner only when it will take an old file's mode, else with
// the mode a new file gets under the user's umask.
int CreateTemporary(const QByteArray& target, bool replacing, QByteArray& name, int& error) {
  const QByteArray folder = FolderOf(target);
  const QByteArray base = target.mid(target.lastIndexOf('/') + 1);
  for (int i = 0; i < kTemporaryTries; ++i) {
    name = folder + "/." + base + '.' +
           QByteArray::number(QRandomGenerator::global()->generate() % 0x1000000, 16);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                          replacing ? 0600 : 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  error = errno;
  return -1;
}

}  // namespace

FileError OpenRegularFile(const QString& path, QFile& file) {
  const QByteArray name = QFile::encodeName(path);
  // Looked at before opening: opening a device may itself act on it.
  struct stat st {};
  if (::stat(name.constData(), &st) != 0) return FromErrno(errno, FileFault::ReadFailed);
  if (S_ISDIR(st.st_mode)) return Fault(FileFault::Folder);
  if (!S_ISREG(st.st_mode)) return Fault(FileFault::NotRegular);
  // Non-blocking, so that a FIFO put in its place meanwhile cannot hold the open.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return FromErrno(errno, FileFault::ReadFailed);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Fault(S_ISDIR(st.st_mode) ? FileFault::Folder : FileFault::NotRegular);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return Fault(FileFault::ReadFailed);
  }
  return {};
}

FileError ReadAtMost(QFile& file, qint64 limit, QByteArray& out, bool& longer) {
  QByteArray bytes(limit, Qt::Uninitialized);
  qint64 got = 0;
  while (got < limit) {
    const qint64 n = file.read(bytes.data() + got, limit - got);
    if (n < 0) return Fault(FileFault::ReadFailed);
    if (n == 0) break;
    got += n;
  }
  bytes.truncate(got);
  char extra = 0;
  const qint64 more = got < limit ? 0 : file.read(&extra, 1);
  if (more < 0) return Fault(FileFault::ReadFailed);
  longer = more > 0;
  out = bytes;
  return {};
}

FileError ReplaceFile(const QString& path, const QByteArray& bytes) {
  const QByteArray target = ResolveLinkBytes(QFile::encodeName(path));
  struct stat old {};
  const bool replacing = ::lstat(target.constData(), &old) == 0;
  if (replacing) {
    if (S_ISDIR(old.st_mode)) return Fault(FileFault::Folder);
    if (!S_ISREG(old.st_mode)) return Fault(FileFault::NotRegular);
    // Renaming over a file the user may not write would succeed in a writable
    // folder; the file's own rights are honoured instead.
    if (::access(target.constData(), W_OK) != 0) return FromErrno(errno, FileFault::WriteFailed);
  } else if (errno != ENOENT) {
    return FromErrno(errno, FileFault::WriteFailed);
  }

  int error = 0;
  QByteArray temporary;
  const int fd = CreateTemporary(target, replacing, temporary, error);
  if (fd < 0) {
    // The new bytes go into a new file beside the old one first, so a folder that
    // takes no new file fails here, whether or not the old file may be written.
    if (error == EACCES || error == EPERM || error == EROFS) {
      return Fault(FileFault::FolderLocked, error);
    }
    FileError failed = FromErrno(error, FileFault::WriteFailed);
    failed.NewFile = !replacing;
    return failed;
  }
  bool ok = true;
  if (replacing) {
    // The owner first: a change of owner clears the set-id bits of the mode.
    struct stat now {};
    if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
      // Only root may give a file away; anyone else keeps what the system allows.
      if (::fchown(fd, old.st_uid, old.st_gid) != 0 && geteuid() == 0) {
        ok = false;
        error = errno;
      }
    }
    if (ok && ::fchmod(fd, old.st_mode & 07777) != 0) {
      ok = false;
      error = errno;
    }
  }
  ok = ok && WriteAll(fd, bytes.constData(), bytes.size(), error);
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.constData(), target.constData()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.constData());
    FileError failed = FromErrno(error, FileFault::WriteFailed);
    failed.NewFile = !replacing;
    return failed;
  }
  // The rename itself reaches the disk with the folder. The new file is in place
  // already, so a folder that cannot be synced is not a failed write.
  const int folder = ::open(FolderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return {};
}

QString ResolveLinks(const QString& path) {
  return QFile::decodeName(ResolveLinkBytes(QFile::encodeName(path)));
}

bool SameFile(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  const QFileInfo fa(a);
  const QFileInfo fb(b);
  if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
  return fa.absoluteFilePath() == fb.absoluteFilePath();
}

bool NameSurvivesDecoding(const QByteArray& bytes) {
  return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

QString ShowName(const QByteArray& bytes) {
  QString shown;
  for (qsizetype i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes.mid(i, length));
    if (i + length <= bytes.size() && !decoder.hasError() && text.size() >= 1) {
      shown += text;
      i += length;
    } else {
      shown += QStringLiteral("\\x%1").arg(lead, 2, 16, QChar('0'));
      ++i;
    }
  }
  return shown;
}

}  // namespace zantle
