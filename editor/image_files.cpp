#include "editor/image_files.h"

#include <QFile>
#include <QFileInfo>

#include "core/card_file.h"
#include "core/file_access.h"
#include "editor/editor_phrases.h"

namespace zantle {
namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int kSignatureBytes = 8;

// The first bytes of the file at `path`; empty when it cannot be read.
QByteArray Head(const QString& path) {
  QFile file;
  QByteArray head;
  bool longer = false;
  if (OpenRegularFile(path, file).Failed()) return {};
  if (ReadAtMost(file, kSignatureBytes, head, longer).Failed()) return {};
  return head;
}

bool IsPng(const QByteArray& head) {
  return head.startsWith(QByteArray(kPngSignature, kSignatureBytes));
}

bool IsGif(const QByteArray& head) {
  return head.startsWith("GIF87a") || head.startsWith("GIF89a");
}

// Why an export of `kind` ("PNG", "GIF") must not replace `path`: a file there whose
// first bytes `isKind` refuses. Empty when the path is free or holds such a file.
Words ExportRefusal(const QString& path, const char* kind, bool (*isKind)(const QByteArray&)) {
  const QFileInfo target(ResolveLinks(path));
  if (!target.exists()) return {};
  if (target.isFile() && isKind(Head(target.filePath()))) return {};
  return {EditorPhrase::ExportWouldReplace,
          {QFileInfo(path).fileName(), QString::fromLatin1(kind)}};
}

}  // namespace

bool IsPictureFile(const QString& path) {
  const QByteArray head = Head(path);
  return IsPng(head) || IsGif(head) || head.startsWith("BM");
}

FileError ReadBoundedPicture(QFile& file, QByteArray& bytes, bool& tooLarge) {
  tooLarge = false;
  const FileError error = ReadAtMost(file, kPictureFileLimit, bytes, tooLarge);
  if (error.Failed() || tooLarge) bytes.clear();
  return error;
}

PictureFileRead ReadPictureFile(const QString& path) {
  PictureFileRead read;
  QFile file;
  bool tooLarge = false;
  FileError error = OpenRegularFile(path, file);
  if (!error.Failed()) error = ReadBoundedPicture(file, read.Bytes, tooLarge);
  if (error.Failed()) {
    read.Error = ReadReason(error);
  } else if (tooLarge) {
    read.Error = EditorPhrase::PictureFileTooLarge;
  } else {
    read.Ok = true;
  }
  return read;
}

Words ImageExportRefusal(const QString& path) {
  return ExportRefusal(path, "PNG", IsPng);
}

Words AnimationExportRefusal(const QString& path) {
  return ExportRefusal(path, "GIF", IsGif);
}

Words WritePictureFile(const QString& path, const QByteArray& png) {
  const FileError error = ReplaceFile(path, png);
  return error.Failed() ? WriteReason(error) : Words();
}

}  // namespace zantle
