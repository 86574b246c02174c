#include "editor/recovery_file.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>

#include "canvas/picture_paste.h"
#include "core/card_container.h"
#include "core/card_file.h"
#include "core/file_access.h"

namespace zantle {

namespace {

// "ZANTLE RECOVERY" and a line end: the first bytes of every recovery file.
constexpr char kMagic[] = "ZANTLE RECOVERY\n";
constexpr int kMagicSize = sizeof(kMagic) - 1;
// Version 2 adds the card's container and the file the save dialog proposes,
// version 3 that file's size; files of versions 1 (raw cards only) and 2 are still
// read.
constexpr quint32 kVersion = 3;
constexpr quint32 kFirstVersion = 1;
constexpr auto kHash = QCryptographicHash::Sha256;
constexpr int kHashSize = 32;
constexpr auto kStreamVersion = QDataStream::Qt_6_4;

const QString kRecoverySuffix = QStringLiteral(".recovery");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kDamagedSuffix = QStringLiteral(".damaged");

// A picture from its 1024 bytes; false when the size or a colour code is wrong.
bool ReadPicture(const QByteArray& bytes, Picture& picture) {
  const std::optional<Picture> read = PictureFromBytes(bytes);
  if (read) picture = *read;
  return read.has_value();
}

QString BaseOf(const QString& file) {
  return file.left(file.size() - kRecoverySuffix.size());
}

std::unique_ptr<QLockFile> MakeLock(const QString& path) {
  auto lock = std::make_unique<QLockFile>(path);
  // Only a lock whose process is gone is stale: an editor may keep its lock for
  // days, and a lock's age says nothing about whether it still runs.
  lock->setStaleLockTime(0);
  return lock;
}

}  // namespace

QByteArray RecoveryPayload(const AppState& state) {
  QByteArray payload;
  QDataStream out(&payload, QIODevice::WriteOnly);
  out.setVersion(kStreamVersion);
  out << state.CurrentPath << state.Caption
      << QByteArray(reinterpret_cast<const char*>(state.CardImage.data()), kCardSize);
  for (const Picture& arrow : state.Arrows) out << PictureBytes(arrow);
  out << PictureBytes(state.Canvas) << PictureBytes(state.CanvasBaseline)
      << qint32(state.CurrentArrow) << state.Dirty;
  out << qint32(state.Container.Kind) << state.Container.Header << state.LastFilePath;
  out << qint64(state.LastFileSize);
  return payload;
}

QByteArray RecoveryFileBytes(const QByteArray& payload, const QDateTime& written) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(kStreamVersion);
  out.writeRawData(kMagic, kMagicSize);
  out << kVersion << qint64(written.toMSecsSinceEpoch()) << quint32(payload.size());
  out.writeRawData(payload.constData(), static_cast<int>(payload.size()));
  bytes += QCryptographicHash::hash(bytes, kHash);
  return bytes;
}

bool ReadRecoveryBytes(const QByteArray& bytes, RecoveredDocument& doc, QString& reason) {
  const QString damaged = QStringLiteral("ファイルが壊れています。");
  if (!bytes.startsWith(QByteArray(kMagic, kMagicSize))) {
    reason = QStringLiteral("Zantle の復元用ファイルではありません。");
    return false;
  }
  if (bytes.size() < kMagicSize + kHashSize ||
      QCryptographicHash::hash(bytes.first(bytes.size() - kHashSize), kHash) !=
          bytes.last(kHashSize)) {
    reason = damaged;
    return false;
  }
  const QByteArray checked = bytes.first(bytes.size() - kHashSize);
  QDataStream in(checked);
  in.setVersion(kStreamVersion);
  in.skipRawData(kMagicSize);
  quint32 version = 0;
  qint64 written = 0;
  quint32 payloadSize = 0;
  in >> version >> written >> payloadSize;
  if (version < kFirstVersion || version > kVersion) {
    reason = QStringLiteral("この版の Zantle では読めない形式です。");
    return false;
  }
  if (payloadSize > kMaxRecoveryPayload) {
    reason = damaged;
    return false;
  }

  QByteArray arrows[kSlots];
  QByteArray canvas;
  QByteArray baseline;
  qint32 currentArrow = -1;
  in >> doc.CurrentPath >> doc.Caption >> doc.Card;
  for (QByteArray& arrow : arrows) in >> arrow;
  in >> canvas >> baseline >> currentArrow >> doc.Dirty;
  auto kind = qint32(ContainerKind::Raw);
  doc.Container = {};
  doc.LastFilePath.clear();
  if (version >= 2) in >> kind >> doc.Container.Header >> doc.LastFilePath;
  // Files of version 1 knew no other file than the document's own: it is the file
  // the document was read from, so that the first save after a restore still sees
  // what another program changed in it since.
  if (version < 2) doc.LastFilePath = doc.CurrentPath;
  const bool knownKind =
      kind >= qint32(ContainerKind::Raw) && kind <= qint32(ContainerKind::PspVita);
  if (knownKind) doc.Container.Kind = ContainerKind(kind);
  // Older files knew no size: the file is taken to have held one whole card.
  qint64 lastFileSize = doc.LastFilePath.isEmpty() ? 0 : ContainerFileSize(doc.Container.Kind);
  if (version >= 3) in >> lastFileSize;
  doc.LastFileSize = lastFileSize;
  bool ok = knownKind && doc.Container.Header.size() == FactsOf(doc.Container.Kind).HeaderSize &&
            lastFileSize >= 0 && lastFileSize <= kContainerReadLimit;
  ok = ok && in.status() == QDataStream::Ok && in.atEnd() && doc.Card.size() == kCardSize &&
       currentArrow >= 0 && currentArrow < kSlots && ReadPicture(canvas, doc.Canvas) &&
       ReadPicture(baseline, doc.CanvasBaseline);
  for (int slot = 0; ok && slot < kSlots; ++slot) ok = ReadPicture(arrows[slot], doc.Arrows[slot]);
  if (!ok) {
    reason = damaged;
    return false;
  }
  doc.Written = QDateTime::fromMSecsSinceEpoch(written, Qt::UTC);
  doc.CurrentArrow = currentArrow;
  return true;
}

bool ReadRecoveryFile(const QString& path, RecoveredDocument& doc, Words& reason) {
  QFile file;
  QByteArray bytes;
  bool longer = false;
  FileError error = OpenRegularFile(path, file);
  if (!error.Failed()) error = ReadAtMost(file, kLargestRecoveryFile, bytes, longer);
  if (error.Failed()) {
    reason = ReadReason(error);
    return false;
  }
  if (longer) {
    reason = QStringLiteral("ファイルが大きすぎます（復元用ファイルは %1 バイトまでです）。")
                 .arg(kLargestRecoveryFile);
    return false;
  }
  QString why;
  if (ReadRecoveryBytes(bytes, doc, why)) return true;
  reason = why;
  return false;
}

LeftRecovery::LeftRecovery(QString file, std::unique_ptr<QLockFile> lock)
    : file_(std::move(file)), lock_(std::move(lock)) {}

LeftRecovery::~LeftRecovery() {
  lock_->unlock();
}

void LeftRecovery::Discard() {
  QFile::remove(file_);
}

QString LeftRecovery::SetAside() {
  const QString base = BaseOf(file_);
  QString aside = base + kDamagedSuffix;
  for (int n = 2; QFileInfo::exists(aside) && n < 1000; ++n) {
    aside = QStringLiteral("%1-%2%3").arg(base).arg(n).arg(kDamagedSuffix);
  }
  if (QFile::rename(file_, aside)) return aside;
  QFile::remove(file_);
  return {};
}

RecoveryFolder::RecoveryFolder(const QString& folder)
    : folder_(QDir::cleanPath(QDir(folder).absolutePath())),
      id_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

RecoveryFolder::~RecoveryFolder() {
  if (ownLock_) ownLock_->unlock();
}

QString RecoveryFolder::DefaultPath() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
  const QString stateHome = QStandardPaths::writableLocation(QStandardPaths::GenericStateLocation);
#elif defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // The XDG base directory rule that QStandardPaths follows for its other
  // folders; Qt 6.4 knows no state location yet.
  QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
  if (!QDir::isAbsolutePath(stateHome)) stateHome = QDir::homePath() + "/.local/state";
#else
  const QString stateHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
  return stateHome + QStringLiteral("/zantle/recovery");
}

QString RecoveryFolder::OwnFile() const {
  return folder_ + QChar('/') + id_ + kRecoverySuffix;
}

bool RecoveryFolder::TakeOwnLock() {
  if (ownLock_) return true;
  if (!QDir().mkpath(folder_)) return false;
  auto lock = MakeLock(folder_ + QChar('/') + id_ + kLockSuffix);
  if (!lock->tryLock(0)) return false;
  ownLock_ = std::move(lock);
  return true;
}

bool RecoveryFolder::WriteOwn(const QByteArray& bytes) {
  if (!TakeOwnLock()) return false;
  QSaveFile file(OwnFile());
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    file.commit();
    return false;
  }
  if (!file.commit()) return false;
  hasOwnFile_ = true;
  return true;
}

void RecoveryFolder::RemoveOwn() {
  if (!hasOwnFile_) return;
  QFile::remove(OwnFile());
  hasOwnFile_ = false;
}

void RecoveryFolder::EndCleanly() {
  // Also when this editor never wrote the file itself but adopted one.
  QFile::remove(OwnFile());
  hasOwnFile_ = false;
  if (ownLock_) {
    ownLock_->unlock();
    ownLock_.reset();
  }
}

QStringList RecoveryFolder::RecoveryFiles() const {
  const QDir dir(folder_);
  if (!dir.exists()) return {};
  QStringList files;
  for (const QFileInfo& info :
       // System: a link to a device or a pipe under a recovery file's name is listed
       // too, so that it is refused and set aside rather than left for every start.
       dir.entryInfoList({QChar('*') + kRecoverySuffix}, QDir::Files | QDir::System, QDir::Time)) {
    files << info.absoluteFilePath();
  }
  return files;
}

std::unique_ptr<LeftRecovery> RecoveryFolder::Claim(const QString& file) const {
  if (file == OwnFile()) return nullptr;
  auto lock = MakeLock(BaseOf(file) + kLockSuffix);
  if (!lock->tryLock(0)) return nullptr;
  if (!QFileInfo::exists(file)) {
    lock->unlock();
    return nullptr;
  }
  return std::make_unique<LeftRecovery>(file, std::move(lock));
}

bool RecoveryFolder::Adopt(LeftRecovery& claim) {
  if (!TakeOwnLock()) return false;
  QFile::remove(OwnFile());
  if (!QFile::rename(claim.File(), OwnFile())) return false;
  hasOwnFile_ = true;
  return true;
}

}  // namespace zantle
