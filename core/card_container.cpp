/*
 * Tells card container kinds apart by magic, or by exact size plus "MC", and splits a file into
 * its header and card image. It also joins the two back into file bytes. New headers are built for
 * DexDrive and VGS. A DexDrive header also mirrors two bytes of each directory frame and holds one
 * comment per save block, and these must be kept in step after directory changes
 * (NoteDirectoryChange). FactsOf supplies each kind's name, header size and extensions to every
 * step.
 */
#include "core/card_container.h"

#include <algorithm>
#include <cstring>

#include "core/core_phrases.h"

namespace zantle {

namespace {

constexpr char kDexDriveMagic[] = "123-456-STD";  // followed by a zero byte
constexpr char kVgsMagic[] = "VgsM";
constexpr char kPspVitaMagic[] = "\0PMV";
constexpr int kMagicCheckedDexDrive = 11;
// The PSP/Vita magic starts with a zero byte, so both it and VGS compare a fixed four bytes rather
// than stopping at a terminator.
constexpr int kMagicCheckedShort = 4;

// DexDrive header fields (offsets in the header).
constexpr int kDexDriveFlags = 0x10;        // 00 00 01 00 01
constexpr int kDexDriveStateMirror = 0x15;  // byte 0 of directory frames 0-15
constexpr int kDexDriveNextMirror = 0x25;   // byte 8 of directory frames 0-15
constexpr int kDexDriveComments = 0x40;     // 15 comments of 256 bytes, block 1 first
constexpr int kDexDriveCommentSize = 256;
constexpr int kDirectoryFrames = 16;

bool Has(const std::uint8_t* bytes, qint64 size, qint64 at, const char* text, int length) {
  // The size check comes first, so a file shorter than the magic never has bytes read past its
  // end.
  return size >= at + length && std::memcmp(bytes + at, text, length) == 0;
}

bool HasMagic(ContainerKind kind, const std::uint8_t* bytes, qint64 size) {
  switch (kind) {
    case ContainerKind::DexDrive:
      return Has(bytes, size, 0, kDexDriveMagic, kMagicCheckedDexDrive);
    case ContainerKind::Vgs:
      return Has(bytes, size, 0, kVgsMagic, kMagicCheckedShort);
    case ContainerKind::PspVita:
      return Has(bytes, size, 0, kPspVitaMagic, kMagicCheckedShort);
    case ContainerKind::Raw:
      break;
  }
  return false;
}

void PutU32(QByteArray& header, int at, std::uint32_t value) {
  // Little-endian: the lowest byte goes first, at `at`.
  for (int i = 0; i < 4; ++i) header[at + i] = char((value >> (8 * i)) & 0xFF);
}

void MirrorFrame(QByteArray& header, const CardBytes& card, int frame) {
  header[kDexDriveStateMirror + frame] = char(card[kFrameSize * frame]);
  header[kDexDriveNextMirror + frame] = char(card[kFrameSize * frame + 8]);
}

}  // namespace

const ContainerFacts& FactsOf(ContainerKind kind) {
  static const ContainerFacts kFacts[] = {
      {ContainerKind::Raw,
       "raw",
       0,
       true,
       {"mcd", "mcr", "mc", "ps", "psm", "ddf", "srm", "sav", "vm1", "vmc", "mci"}},
      {ContainerKind::DexDrive, "DexDrive", kDexDriveHeaderSize, true, {"gme"}},
      {ContainerKind::Vgs, "VGS", kVgsHeaderSize, true, {"mem", "vgs"}},
      {ContainerKind::PspVita, "PSP/Vita", kPspVitaHeaderSize, false, {"vmp"}},
  };
  // The table is indexed by the enum's value, so its rows must stay in the enum's order.
  return kFacts[static_cast<int>(kind)];
}

ContainerKind DetectContainer(const std::uint8_t* bytes, qint64 size) {
  for (const ContainerKind kind :
       {ContainerKind::DexDrive, ContainerKind::Vgs, ContainerKind::PspVita}) {
    // Magic is tried before the size test, so a file with DexDrive magic is DexDrive whatever its
    // length.
    if (HasMagic(kind, bytes, size)) return kind;
  }
  // Damaged magic: the exact size, and the card's own "MC" where the image starts.
  // A PSP/Vita file so taken stays read-only like any other.
  for (const ContainerKind kind :
       {ContainerKind::DexDrive, ContainerKind::Vgs, ContainerKind::PspVita}) {
    if (size == ContainerFileSize(kind) && Has(bytes, size, FactsOf(kind).HeaderSize, "MC", 2)) {
      return kind;
    }
  }
  return ContainerKind::Raw;
}

UnwrapOutcome UnwrapCard(const QByteArray& bytes, CardContainer& container, CardBytes& card) {
  UnwrapOutcome outcome;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  const qint64 size = bytes.size();
  // Only the first kContainerReadLimit bytes matter to detection, so a longer file is judged like
  // one of exactly that length.
  outcome.Kind = DetectContainer(data, std::min<qint64>(size, kContainerReadLimit));
  const ContainerFacts& facts = FactsOf(outcome.Kind);
  // Only a container shorter than its file size is refused. For example, a DexDrive file of 134000
  // bytes gives Needed 134976 and Got 134000. A raw file of any length is accepted.
  if (outcome.Kind != ContainerKind::Raw && size < ContainerFileSize(outcome.Kind)) {
    outcome.Needed = ContainerFileSize(outcome.Kind);
    outcome.Got = size;
    outcome.Error = Words(CorePhrase::ContainerCut,
                          {QString::fromLatin1(facts.Name), Words::Number(outcome.Needed),
                           Words::Number(outcome.Got)});
    return outcome;
  }
  const qint64 start = facts.HeaderSize;
  // The image is whatever follows the header, at most 131072 bytes and at least none. A raw file
  // of 100 bytes copies 100 bytes and zeros the rest.
  const qint64 present = std::clamp<qint64>(size - start, 0, kCardSize);
  std::memcpy(card.data(), data + start, std::size_t(present));
  std::fill(card.begin() + present, card.end(), 0);
  container.Kind = outcome.Kind;
  container.Header = bytes.left(start);
  outcome.Ok = true;
  return outcome;
}

QByteArray WrapCard(const CardContainer& container, const CardBytes& card) {
  QByteArray file;
  file.reserve(container.Header.size() + kCardSize);
  file.append(container.Header);
  file.append(reinterpret_cast<const char*>(card.data()), kCardSize);
  return file;
}

QByteArray MakeContainerHeader(ContainerKind kind, const CardBytes& card) {
  QByteArray header(FactsOf(kind).HeaderSize, '\0');
  switch (kind) {
    case ContainerKind::DexDrive:
      // sizeof includes the terminating zero, so twelve bytes are written. Bytes 0x12 and 0x14
      // then get the two flag bytes noted at kDexDriveFlags.
      std::memcpy(header.data(), kDexDriveMagic, sizeof kDexDriveMagic);  // with its zero
      header[kDexDriveFlags + 2] = 1;
      header[kDexDriveFlags + 4] = 1;
      // Frames 0 to 15 are mirrored, including the header frame 0.
      for (int frame = 0; frame < kDirectoryFrames; ++frame) MirrorFrame(header, card, frame);
      break;
    case ContainerKind::Vgs:
      std::memcpy(header.data(), kVgsMagic, 4);
      PutU32(header, 0x04, 1);
      PutU32(header, 0x08, 1);
      PutU32(header, 0x0C, 1);
      PutU32(header, 0x10, 0x200);
      break;
    case ContainerKind::PspVita:
    case ContainerKind::Raw:
      break;
  }
  return header;
}

CardContainer ConvertContainer(const CardContainer& from, ContainerKind kind,
                               const CardBytes& card) {
  // A header of the wrong length is rebuilt even when the kind matches.
  if (from.Kind == kind && from.Header.size() == FactsOf(kind).HeaderSize) return from;
  return {kind, MakeContainerHeader(kind, card)};
}

void NoteDirectoryChange(CardContainer& container, const CardBytes& card, int frame, bool newSave) {
  if (container.Kind != ContainerKind::DexDrive || frame < 1 || frame >= kDirectoryFrames ||
      container.Header.size() != kDexDriveHeaderSize) {
    return;
  }
  MirrorFrame(container.Header, card, frame);
  if (newSave) {
    // Block 1's comment is at 0x40. Block 15's comment is at 0x40 + 14 × 256 = 0xE40 and ends at
    // 0xF40, the end of the header.
    const int comment = kDexDriveComments + kDexDriveCommentSize * (frame - 1);
    std::fill(container.Header.begin() + comment,
              container.Header.begin() + comment + kDexDriveCommentSize, '\0');
  }
}

std::optional<ContainerKind> ContainerOfName(const QString& path) {
  const qsizetype dot = path.lastIndexOf(QChar('.'));
  const qsizetype folder = std::max(path.lastIndexOf(QChar('/')), path.lastIndexOf(QChar('\\')));
  // A dot before the last slash or backslash belongs to a folder, so "a.b/card" has no extension.
  // A trailing dot gives an empty suffix and no container.
  if (dot < 0 || dot < folder) return std::nullopt;
  const QString suffix = path.mid(dot + 1).toLower();
  if (suffix.isEmpty()) return std::nullopt;
  for (const ContainerKind kind : kContainerKinds) {
    // Kinds are tried raw first, so the first kind listing the suffix wins.
    if (FactsOf(kind).Extensions.contains(suffix)) return kind;
  }
  return std::nullopt;
}

}  // namespace zantle
