#include "core/card_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "core/card_container.h"
#include "core/file_access.h"

namespace zantle {

QString ReadReason(const FileError& error) {
  switch (error.Fault) {
    case FileFault::Missing:
      return QStringLiteral("ファイルが見つかりません。");
    case FileFault::Folder:
      return QStringLiteral("フォルダーはカードイメージとして読み込めません。");
    case FileFault::NotRegular:
      return QStringLiteral("通常のファイルではありません。");
    case FileFault::NoRights:
      return QStringLiteral("ファイルを読み込む権限がありません。");
    case FileFault::ReadFailed:
      if (error.SystemError == 0) {
        return QStringLiteral("ファイルの読み込み中にエラーが発生しました。");
      }
      break;
    default:
      break;
  }
  return QStringLiteral("ファイルを開けませんでした。他のプログラムが使用中の可能性があります。");
}

QString WriteReason(const FileError& error) {
  switch (error.Fault) {
    case FileFault::Folder:
      return QStringLiteral("同じ名前のフォルダーがあります。");
    case FileFault::NotRegular:
      return QStringLiteral("同じ名前の、通常のファイルではないもの（デバイスなど）があります。");
    case FileFault::NoFolder:
      return QStringLiteral("保存先のフォルダーが見つかりません。");
    case FileFault::NoRights:
      return QStringLiteral("ファイルに書き込む権限がありません。");
    case FileFault::FolderLocked:
      return QStringLiteral(
          "保存先のフォルダーに書き込めません（保存は、同じフォルダーに作った新しいファイルと"
          "置き換えて行います）。\n［名前を付けて保存］で、書き込めるフォルダーを選んでください。");
    case FileFault::NoSpace:
      return error.NewFile
                 ? QStringLiteral("ディスクの空き容量が足りません。ファイルは作られていません。")
                 : QStringLiteral(
                       "ディスクの空き容量が足りません。元のファイルはそのまま残っています。");
    default:
      return QStringLiteral(
          "ファイルを保存できませんでした。ディスクの空き容量と書き込み権限を確認してください。");
  }
}

namespace {

// Reads at most `limit` bytes of the regular file at `path` into `bytes` and
// closes it. False when it cannot be opened or read; `outcome` then says why.
bool ReadFilePrefix(const QString& path, qint64 limit, QByteArray& bytes, ReadOutcome& outcome) {
  QFile file;
  FileError error = OpenRegularFile(path, file);
  if (!error.Failed()) error = ReadAtMost(file, limit, bytes, outcome.Longer);
  if (!error.Failed()) return true;
  outcome.Fault = error.Fault;
  outcome.SystemError = error.SystemError;
  outcome.Error = ReadReason(error);
  return false;
}

}  // namespace

ReadOutcome ReadCardFile(const QString& path, CardBytes& out, qint64 limit) {
  ReadOutcome outcome;
  QByteArray bytes;
  if (!ReadFilePrefix(path, std::clamp<qint64>(limit, 0, kCardSize), bytes, outcome)) {
    return outcome;
  }

  auto buffer = std::make_unique<CardBytes>();
  std::copy(bytes.begin(), bytes.end(), buffer->begin());
  std::fill(buffer->begin() + bytes.size(), buffer->end(), 0);
  out = *buffer;
  outcome.Ok = true;
  outcome.BytesRead = bytes.size();
  return outcome;
}

ContainerReadOutcome ReadContainerFile(const QString& path, CardContainer& container,
                                       CardBytes& card) {
  ContainerReadOutcome outcome;
  QByteArray bytes;
  if (!ReadFilePrefix(path, kContainerReadLimit, bytes, outcome)) return outcome;
  outcome.BytesRead = bytes.size();
  // kContainerReadLimit bytes stand for any longer file: the largest container
  // plus one byte tells every exact size apart.
  const UnwrapOutcome unwrapped = UnwrapCard(bytes, container, card);
  outcome.Kind = unwrapped.Kind;
  outcome.Cut = !unwrapped.Ok;
  outcome.Error = unwrapped.Error;
  outcome.Ok = unwrapped.Ok;
  return outcome;
}

namespace {

WriteOutcome WriteFileBytes(const QString& path, const QByteArray& bytes) {
  WriteOutcome outcome;
  const FileError error = ReplaceFile(path, bytes);
  if (error.Failed()) {
    outcome.Fault = error.Fault;
    outcome.SystemError = error.SystemError;
    outcome.Error = WriteReason(error);
    return outcome;
  }
  outcome.Ok = true;
  return outcome;
}

}  // namespace

WriteOutcome WriteCardFile(const QString& path, const CardBytes& card) {
  return WriteFileBytes(
      path, QByteArray::fromRawData(reinterpret_cast<const char*>(card.data()), kCardSize));
}

WriteOutcome WriteContainerFile(const QString& path, const CardContainer& container,
                                const CardBytes& card) {
  return WriteFileBytes(path, WrapCard(container, card));
}

bool ReadTemplateCard(const QString& path, CardBytes& card, QString& reason) {
  auto buffer = std::make_unique<CardBytes>();
  const ReadOutcome read = ReadCardFile(path, *buffer);
  if (!read.Ok) {
    reason = read.Error;
    return false;
  }
  if (read.BytesRead < kTemplateMinSize) {
    reason =
        QStringLiteral("ファイルが短すぎます（%1 バイト以上必要です）。").arg(kTemplateMinSize);
    return false;
  }
  if (FindPaintSave(*buffer, kPaintSignature) != 1) {
    reason = QStringLiteral("ブロック 1 のペイントデータが見つかりませんでした。");
    return false;
  }
  card = *buffer;
  return true;
}

}  // namespace zantle
