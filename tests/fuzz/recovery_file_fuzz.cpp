// Fuzz target: the recovery file reader on any bytes.
//
// The input is read as a whole recovery file, and (so that the fuzzer reaches the
// fields behind the checksum) as the payload of a file whose header and checksum
// are made right around it, with a version chosen by its first byte.
//
// Properties: a file is accepted only with its magic, a known version and an
// intact checksum, and a refusal always says why; an accepted document is whole
// (a card of 131072 bytes, a current slot 0-7, pictures of codes 0-15, a header of
// its container's size, a file size no reader could exceed), a file of version 1
// names the document's own card as the file it was read from, and writing the
// document again and reading that back gives the very same document. The bounded
// file reader gives what the byte reader gives for the same bytes.
#include <QByteArray>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <cstdint>
#include <memory>

#include "core/card_container.h"
#include "editor/recovery_file.h"
#include "tests/fuzz/fuzz_check.h"

namespace zantle::fuzzing {
namespace {

constexpr char kMagic[] = "ZANTLE RECOVERY\n";
constexpr int kMagicSize = sizeof(kMagic) - 1;

// `payload` in a file of `version` whose header and checksum are right.
QByteArray Wrapped(quint32 version, const QByteArray& payload) {
  QByteArray bytes(kMagic, kMagicSize);
  QDataStream out(&bytes, QIODevice::Append);
  out.setVersion(QDataStream::Qt_6_4);
  out << version << qint64(1700000000000) << quint32(payload.size());
  bytes += payload;
  return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

bool Intact(const QByteArray& bytes) {
  constexpr int kHashSize = 32;
  return bytes.startsWith(QByteArray(kMagic, kMagicSize)) &&
         bytes.size() >= kMagicSize + kHashSize &&
         QCryptographicHash::hash(bytes.first(bytes.size() - kHashSize),
                                  QCryptographicHash::Sha256) == bytes.last(kHashSize);
}

bool Whole(const Picture& picture) {
  for (const ColourIndex code : picture) {
    if (code > 15) return false;
  }
  return true;
}

bool SameDocument(const RecoveredDocument& a, const RecoveredDocument& b) {
  // A time past what a date can hold reads as no date; it is written back as 0.
  return (a.Written == b.Written || !a.Written.isValid()) && a.CurrentPath == b.CurrentPath &&
         a.Caption == b.Caption && a.Card == b.Card && a.Container.Kind == b.Container.Kind &&
         a.Container.Header == b.Container.Header && a.LastFilePath == b.LastFilePath &&
         a.LastFileSize == b.LastFileSize && a.Arrows == b.Arrows && a.Canvas == b.Canvas &&
         a.CanvasBaseline == b.CanvasBaseline && a.CurrentArrow == b.CurrentArrow &&
         a.Dirty == b.Dirty;
}

// The checks on one candidate file.
void Check(const QByteArray& bytes) {
  static RecoveredDocument* const doc = new RecoveredDocument;
  QString reason;
  if (!ReadRecoveryBytes(bytes, *doc, reason)) {
    FUZZ_REQUIRE(!reason.isEmpty());
    return;
  }
  FUZZ_REQUIRE(Intact(bytes));
  QDataStream head(bytes.mid(kMagicSize, 4));
  quint32 version = 0;
  head >> version;
  FUZZ_REQUIRE(version >= 1 && version <= 3);
  FUZZ_REQUIRE(doc->Card.size() == kCardSize);
  FUZZ_REQUIRE(doc->CurrentArrow >= 0 && doc->CurrentArrow < kSlots);
  FUZZ_REQUIRE(doc->Container.Header.size() == FactsOf(doc->Container.Kind).HeaderSize);
  FUZZ_REQUIRE(doc->LastFileSize >= 0 && doc->LastFileSize <= kContainerReadLimit);
  FUZZ_REQUIRE(Whole(doc->Canvas) && Whole(doc->CanvasBaseline));
  for (const Picture& arrow : doc->Arrows) FUZZ_REQUIRE(Whole(arrow));
  if (version == 1) {
    FUZZ_REQUIRE(doc->LastFilePath == doc->CurrentPath);
    FUZZ_REQUIRE(doc->Container.Kind == ContainerKind::Raw);
  }

  // Written again from a state that holds the document, it reads back the same.
  static AppState* const state = new AppState;
  state->CurrentPath = doc->CurrentPath;
  state->Caption = doc->Caption;
  std::copy(doc->Card.begin(), doc->Card.end(), state->CardImage.begin());
  state->Arrows = doc->Arrows;
  state->Canvas = doc->Canvas;
  state->CanvasBaseline = doc->CanvasBaseline;
  state->CurrentArrow = doc->CurrentArrow;
  state->Dirty = doc->Dirty;
  state->Container = doc->Container;
  state->LastFilePath = doc->LastFilePath;
  state->LastFileSize = doc->LastFileSize;
  static RecoveredDocument* const again = new RecoveredDocument;
  FUZZ_REQUIRE(
      ReadRecoveryBytes(RecoveryFileBytes(RecoveryPayload(*state), doc->Written), *again, reason));
  FUZZ_REQUIRE(SameDocument(*doc, *again));
}

}  // namespace
}  // namespace zantle::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zantle;
  using namespace zantle::fuzzing;
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  Check(input);
  if (size > 0) Check(Wrapped(quint32(data[0] % 5), input.mid(1)));

  // The bounded reader on a file of the same bytes agrees with the byte reader.
  static const QString path = ScratchDir() + QStringLiteral("left.recovery");
  FUZZ_REQUIRE(WriteBytes(path, input.constData(), input.size()));
  RecoveredDocument fromFile;
  RecoveredDocument fromBytes;
  Words fileReason;
  QString reason;
  const bool read = ReadRecoveryFile(path, fromFile, fileReason);
  FUZZ_REQUIRE(read == ReadRecoveryBytes(input, fromBytes, reason));
  if (read) FUZZ_REQUIRE(SameDocument(fromFile, fromBytes));
  return 0;
}
