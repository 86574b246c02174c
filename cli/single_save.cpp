/*
 * Turns a paint save on a card into a single-save file and back. It also finds and fills the block
 * a save read from such a file goes into. ReadPaintSave checks the file's size, its name (from the
 * directory frame or from the file name) and the "SC" start of its block. PlacePaintSave then
 * picks a block, and PutPaintSave writes the block there. Placement carries the choice between
 * those two calls.
 */
#include "cli/single_save.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "cli/input_file.h"
#include "core/card_container.h"
#include "core/card_directory.h"

namespace zantle::cli {
namespace {

constexpr int kSaveBlocks = 15;
// The longest file still taken as a save: one directory frame plus all 15 save blocks. Longer
// files are refused without looking further.
constexpr int kMaxSaveFile = kFrameSize + kSaveBlocks * kBlockSize;
constexpr int kNameOffset = 10;

// The file name's extension, lower case; empty when it has none.
QString Suffix(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(QChar('.'));
  // A dot at position 0 (a name such as ".mcs") counts as no extension.
  return dot <= 0 ? QString() : name.mid(dot + 1).toLower();
}

Failure NotPaintSave(const QString& path, const QString& what) {
  return {"ペイントデータのセーブではありません", "not the paint save",
          QStringLiteral("%1 (%2)").arg(path, what)};
}

// A whole card file: a container of at least its size (raw included) whose card
// begins with "MC", the header frame no single save starts with.
bool IsWholeCard(const QByteArray& bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  const ContainerKind kind = DetectContainer(data, bytes.size());
  const int at = FactsOf(kind).HeaderSize;
  // Both the exact container size and the "MC" at the image start are required, so a short card
  // file is not named as a whole card.
  return bytes.size() >= ContainerFileSize(kind) && bytes.mid(at, 2) == "MC";
}

bool NamesPaintSave(const QByteArray& name) {
  const Signature sig = kPaintSignature;
  // The name's first two bytes are skipped; only the signature after them is compared.
  return name.size() >= 2 + kSignatureSize &&
         std::memcmp(name.constData() + 2, sig.data(), kSignatureSize) == 0;
}

}  // namespace

std::optional<SaveFormat> SaveFormatOfName(const QString& path) {
  if (path == kStandardStream) return SaveFormat::Raw;
  const QString suffix = Suffix(path);
  // A name ending in a bare dot has an empty suffix but is not taken as raw.
  if (suffix.isEmpty() && !QFileInfo(path).fileName().endsWith(QChar('.'))) return SaveFormat::Raw;
  if (suffix == QStringLiteral("mcs") || suffix == QStringLiteral("ps1")) return SaveFormat::Mcs;
  return std::nullopt;
}

QByteArray MakeSingleSave(const CardBytes& card, int block, SaveFormat format) {
  QByteArray bytes;
  if (format == SaveFormat::Mcs) {
    bytes.append(reinterpret_cast<const char*>(card.data() + kFrameSize * block), kFrameSize);
  }
  bytes.append(reinterpret_cast<const char*>(card.data() + kBlockSize * block), kBlockSize);
  return bytes;
}

std::optional<Failure> ReadPaintSave(const QString& path, PaintSave& save) {
  QFile file;
  FileError error = OpenRegularFile(path, file);
  QByteArray bytes;
  bool longer = false;
  if (!error.Failed()) error = ReadAtMost(file, kLargestContainerSize, bytes, longer);
  if (error.Failed()) return ReadFailure(path, error);
  if (IsWholeCard(bytes)) {
    return Failure{
        "単体セーブではなく、カード全体のイメージです (ペイントデータは extract "
        "で取り出せます)",
        "a whole memory card image, not a single save (take the paint save out of "
        "it with extract)",
        path};
  }
  // Past the largest single save, only that it is too long matters.
  longer = longer || bytes.size() > kMaxSaveFile;

  const qsizetype size = bytes.size();
  // A remainder of one frame marks an .mcs. For example, 8320 bytes is one frame of 128 plus one
  // block of 8192, so one block; 8192 bytes is a raw save of one block. A 128-byte file passes the
  // remainder test but has 0 blocks and is refused below.
  const bool mcs = size % kBlockSize == kFrameSize;
  const qsizetype blocks = (size - (mcs ? kFrameSize : 0)) / kBlockSize;
  if (longer || (size % kBlockSize != 0 && !mcs) || blocks < 1) {
    return Failure{"単体セーブではありません (.mcs か生のセーブの大きさではありません)",
                   "not a single save (neither an .mcs nor a raw save by its size)",
                   longer ? QStringLiteral("%1 (> %2 bytes)").arg(path).arg(kMaxSaveFile)
                          : QStringLiteral("%1 (%2 bytes)").arg(path).arg(size)};
  }
  if (blocks != 1) {
    return Failure{"セーブが 1 ブロックではありません", "the save is not one block",
                   QStringLiteral("%1 (%2 blocks)").arg(path).arg(blocks)};
  }
  // The block is the file's last 8192 bytes, which skips the frame of an .mcs.
  const QByteArray block = bytes.right(kBlockSize);
  if (mcs) {
    const QByteArray name = bytes.mid(kNameOffset, 20);
    if (!NamesPaintSave(name)) {
      // When the 20 bytes hold no zero, indexOf gives -1 and left(-1) keeps the whole name.
      const qsizetype end = name.indexOf('\0');
      return NotPaintSave(path, QStringLiteral("name ") + QString::fromLatin1(name.left(end)));
    }
  } else if (!NamesPaintSave(QFileInfo(path).fileName().toLatin1())) {
    // A raw save carries its name only in its file name.
    return NotPaintSave(path, QStringLiteral("a raw save is named after it, BISLPM-86252paint"));
  }
  if (!block.startsWith("SC")) return NotPaintSave(path, QStringLiteral("no \"SC\" at its start"));
  save.Block = block;
  return std::nullopt;
}

std::optional<Failure> PlacePaintSave(const CardBytes& card, const QString& path,
                                      Placement& where) {
  // A result of 1 or more is taken as the block of the card's own paint save, which is then
  // replaced in place.
  const int own = FindPaintSave(card, kPaintSignature);
  if (own >= 1) {
    where = {own, true};
    return std::nullopt;
  }
  int unformatted = 0;
  for (int frame = 1; frame <= kSaveBlocks; ++frame) {
    const std::uint32_t state = FrameState(card, frame);
    if (state == kStateFree) {
      where = {frame, false};
      return std::nullopt;
    }
    // Unformatted blocks are counted only until the first free one. The count is reported only
    // when no block is free.
    unformatted += state == kStateUnformatted;
  }
  if (unformatted > 0) {
    return Failure{QStringLiteral("カードの %1 ブロックがフォーマットされていません (ディレクトリの"
                                  "状態が 0x00)。カードをフォーマットしてから入れてください")
                       .arg(unformatted),
                   QStringLiteral("%1 blocks of the card are unformatted (directory state 0x00); "
                                  "format the card first")
                       .arg(unformatted),
                   path};
  }
  return Failure{"カードに空きブロックがありません (削除済みのセーブは上書きしません)",
                 "no free block on the card (a deleted save is never overwritten)", path};
}

void PutPaintSave(CardBytes& card, const Placement& where, const PaintSave& save) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(save.Block.constData());
  if (where.Replaces) {
    // A replacement copies just the block; the existing directory frame is left as it was.
    std::memcpy(card.data() + kBlockSize * where.Block, data, kBlockSize);
    return;
  }
  PutOneBlockSave(card, where.Block, NewPaintSaveFrame(), data);
}

}  // namespace zantle::cli
