/*
 * Turns the file layer's results into outcomes for whole card files. ReadFilePrefix opens only a
 * regular file, reads a bounded prefix and maps any failure to a reason through ReadReason.
 * ReadCardFile zero-pads that prefix into a card image, ReadContainerFile hands it to UnwrapCard,
 * and ReadTemplateCard adds a size check and a paint-save check on top of ReadCardFile. Both
 * writers go through ReplaceFile, with WriteReason naming the failure.
 */
#include "core/card_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "core/card_container.h"
#include "core/core_phrases.h"
#include "core/file_access.h"

namespace zantle {

Words ReadReason(const FileError& error) {
  switch (error.Fault) {
    case FileFault::Missing:
      return CorePhrase::ReadMissing;
    case FileFault::Folder:
      return CorePhrase::ReadFolder;
    case FileFault::NotRegular:
      return CorePhrase::ReadNotRegular;
    case FileFault::NoRights:
      return CorePhrase::ReadNoRights;
    case FileFault::ReadFailed:
      // A ReadFailed that carries an errno falls through to ReadOpenFailed; only a read the
      // program itself refused, with SystemError 0, gets ReadFailed.
      if (error.SystemError == 0) return CorePhrase::ReadFailed;
      break;
    default:
      break;
  }
  // Any fault not listed above, such as NoSpace, is also reported as ReadOpenFailed.
  return CorePhrase::ReadOpenFailed;
}

Words WriteReason(const FileError& error) {
  switch (error.Fault) {
    case FileFault::Folder:
      return CorePhrase::WriteFolder;
    case FileFault::NotRegular:
      return CorePhrase::WriteNotRegular;
    case FileFault::NoFolder:
      return CorePhrase::WriteNoFolder;
    case FileFault::NoRights:
      return CorePhrase::WriteNoRights;
    case FileFault::FolderLocked:
      return CorePhrase::WriteFolderLocked;
    case FileFault::NoSpace:
      // The disk-full wording depends on whether an old file stood at the path: with none, no file
      // was made; otherwise the old one is kept.
      return error.NewFile ? CorePhrase::WriteNoSpaceNew : CorePhrase::WriteNoSpaceKept;
    default:
      return CorePhrase::WriteFailed;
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
  // Clamping keeps the copy below in bounds: a limit of 200000 reads at most 131072 bytes, and a
  // negative limit reads nothing.
  if (!ReadFilePrefix(path, std::clamp<qint64>(limit, 0, kCardSize), bytes, outcome)) {
    return outcome;
  }

  // An 8192-byte file fills bytes 0-8191, zeros fill 8192-131071, and BytesRead is 8192. `out` is
  // assigned only here, after the read succeeded.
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
  // Cut is set whenever unwrapping fails, whatever the cause.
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
  // fromRawData wraps the card's bytes without copying them, so exactly kCardSize bytes go to
  // ReplaceFile.
  return WriteFileBytes(
      path, QByteArray::fromRawData(reinterpret_cast<const char*>(card.data()), kCardSize));
}

WriteOutcome WriteContainerFile(const QString& path, const CardContainer& container,
                                const CardBytes& card) {
  return WriteFileBytes(path, WrapCard(container, card));
}

bool ReadTemplateCard(const QString& path, CardBytes& card, Words& reason) {
  // The template goes into a scratch buffer first, so `card` is left untouched when any check
  // below fails.
  auto buffer = std::make_unique<CardBytes>();
  const ReadOutcome read = ReadCardFile(path, *buffer);
  if (!read.Ok) {
    reason = read.Error;
    return false;
  }
  if (read.BytesRead < kTemplateMinSize) {
    reason = Words(CorePhrase::TemplateTooShort, {Words::Number(kTemplateMinSize)});
    return false;
  }
  // FindPaintSave returns the highest matching frame, so this check fails both when no frame
  // carries the paint save and when a later frame also does.
  if (FindPaintSave(*buffer, kPaintSignature) != 1) {
    reason = CorePhrase::TemplateNoPaint;
    return false;
  }
  card = *buffer;
  return true;
}

}  // namespace zantle
