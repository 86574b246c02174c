#include "core/card_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <memory>

namespace zantle {

namespace {

// Symbolic links are followed this many levels at most before the path is taken
// as it stands (a loop of links then fails to open like any other bad path).
constexpr int kMaxLinkDepth = 40;

// The file a write to `path` must replace: the final target of a chain of symbolic
// links (a dangling link gives the file it names), else `path` itself. Saving
// through the link keeps the link and changes the file it points to.
QString ResolveLinks(const QString& path) {
  QString target = path;
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    const QFileInfo info(target);
    if (!info.isSymLink()) break;
    target = info.symLinkTarget();
  }
  return target;
}

QString OpenForReadReason(const QFileInfo& info, const QFile& file) {
  if (!info.exists()) return QStringLiteral("ファイルが見つかりません。");
  if (info.isDir()) return QStringLiteral("フォルダーはカードイメージとして読み込めません。");
  if (file.error() == QFileDevice::PermissionsError || !info.isReadable()) {
    return QStringLiteral("ファイルを読み込む権限がありません。");
  }
  return QStringLiteral("ファイルを開けませんでした。他のプログラムが使用中の可能性があります。");
}

QString OpenForWriteReason(const QFileInfo& target, const QSaveFile& file) {
  if (target.isDir()) return QStringLiteral("同じ名前のフォルダーがあります。");
  if (!target.absoluteDir().exists()) return QStringLiteral("保存先のフォルダーが見つかりません。");
  if (file.error() == QFileDevice::PermissionsError || (target.exists() && !target.isWritable())) {
    return QStringLiteral("ファイルに書き込む権限がありません。");
  }
  return QStringLiteral("ファイルを作成できませんでした。保存先に書き込めるか確認してください。");
}

}  // namespace

ReadOutcome ReadCardFile(const QString& path, CardBytes& out, qint64 limit) {
  ReadOutcome outcome;
  const QFileInfo info(path);
  QFile file(path);
  // Directories, devices and pipes are refused before opening: a pipe would block
  // and a device could be endless.
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
    if (info.exists() && !info.isDir() && !info.isFile()) {
      outcome.Error = QStringLiteral("通常のファイルではありません。");
    } else {
      outcome.Error = OpenForReadReason(info, file);
    }
    return outcome;
  }

  const qint64 want = std::clamp<qint64>(limit, 0, kCardSize);
  auto buffer = std::make_unique<CardBytes>();
  qint64 got = 0;
  while (got < want) {
    const qint64 n = file.read(reinterpret_cast<char*>(buffer->data()) + got, want - got);
    if (n < 0) {
      outcome.Error = QStringLiteral("ファイルの読み込み中にエラーが発生しました。");
      return outcome;
    }
    if (n == 0) break;
    got += n;
  }
  file.close();

  std::fill(buffer->begin() + got, buffer->end(), 0);
  out = *buffer;
  outcome.Ok = true;
  outcome.BytesRead = got;
  return outcome;
}

WriteOutcome WriteCardFile(const QString& path, const CardBytes& card) {
  WriteOutcome outcome;
  const QString targetPath = ResolveLinks(path);
  const QFileInfo target(targetPath);
  QSaveFile file(targetPath);
  // Never fall back to writing over the old file in place: a failure half-way
  // would leave it cut short.
  file.setDirectWriteFallback(false);
  if (target.isDir() || !file.open(QIODevice::WriteOnly)) {
    outcome.Error = OpenForWriteReason(target, file);
    return outcome;
  }
  if (file.write(reinterpret_cast<const char*>(card.data()), kCardSize) != kCardSize) {
    file.cancelWriting();
    file.commit();  // drops the temporary file; the old file stays as it was
    outcome.Error =
        QStringLiteral("書き込み中にエラーが発生しました。ディスクの空き容量を確認してください。");
    return outcome;
  }
  if (!file.commit()) {
    outcome.Error = QStringLiteral(
        "ファイルを保存できませんでした。ディスクの空き容量と書き込み権限を確認してください。");
    return outcome;
  }
  outcome.Ok = true;
  return outcome;
}

}  // namespace zantle
