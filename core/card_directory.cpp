/*
 * Reads and writes the card's directory: 15 frames describing blocks 1 to 15, each with an
 * allocation state, a next-block link, a name and a check byte. ReadDirectory builds one entry per
 * block, with a name for every block that is not free and a title for first blocks. The other
 * lookups filter those entries or scan the states directly. A new one-block save is written
 * through PutOneBlockSave, which fixes the state, size and link and reseals the frame. That is why
 * NewPaintSaveFrame and CopyPaintSave only supply the name part.
 */
#include "core/card_directory.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace zantle {
namespace {

constexpr int kSaveBlocks = 15;
constexpr int kNameOffset = 10;
constexpr int kNameLength = 20;
constexpr int kNextOffset = 8;
constexpr int kTitleOffset = 4;
constexpr int kTitleLength = 64;
constexpr char kRegion[] = "BI";  // the paint save's region: Japan

QString AsciiName(const std::uint8_t* bytes) {
  QString name;
  // Stops at the first zero or after 20 bytes; unprintable bytes show as '?'.
  for (int i = 0; i < kNameLength && bytes[i] != 0; ++i) {
    const bool printable = bytes[i] >= 0x20 && bytes[i] < 0x7F;
    name += printable ? QChar(bytes[i]) : QChar('?');
  }
  return name;
}

// Without a Shift-JIS codec in Qt, ASCII stays readable and the rest shows '?'.
QString DecodeShiftJis(const QByteArray& bytes) {
  QStringDecoder decoder("Shift_JIS");
  if (decoder.isValid()) return decoder.decode(bytes);
  QString text;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    text += u >= 0x20 && u < 0x7F ? QChar(u) : QChar('?');
  }
  return text;
}

bool IsFirstBlock(std::uint32_t state) {
  return state == kStateFirst || state == kStateDeletedFirst;
}

bool IsDeleted(std::uint32_t state) {
  return state >= kStateDeletedFirst && state <= kStateDeletedLast;
}

// The block after `block` in its save's chain (1-15), or -1 at its end.
int NextBlock(const CardBytes& card, int block) {
  const std::uint8_t* frame = card.data() + kFrameSize * block + kNextOffset;
  // The stored link is a 0-based block index, little-endian. A stored 2 means block 3, and 0xFFFF
  // or any value of 15 and up ends the chain.
  const int next = frame[0] | frame[1] << 8;
  return next < kSaveBlocks ? next + 1 : -1;
}

void Seal(DirectoryFrame& frame) {
  std::uint8_t check = 0;
  // The last byte is the XOR of the 127 bytes before it.
  for (int i = 0; i < kFrameSize - 1; ++i) check ^= frame[i];
  frame[kFrameSize - 1] = check;
}

}  // namespace

QString SaveTitle(const CardBytes& card, int block) {
  // The title lives in the save block itself, not in its directory frame, and only a block
  // starting "SC" has one.
  const std::uint8_t* frame = card.data() + kBlockSize * block;
  if (frame[0] != 'S' || frame[1] != 'C') return {};
  QByteArray raw(reinterpret_cast<const char*>(frame + kTitleOffset), kTitleLength);
  const qsizetype end = raw.indexOf('\0');
  if (end >= 0) raw.truncate(end);
  // Titles are padded with ideographic spaces as often as with zeros.
  return DecodeShiftJis(raw).trimmed();
}

QString SaveLabel(const DirectoryEntry& save) {
  return save.Title.isEmpty() ? save.Name : save.Title;
}

std::vector<DirectoryEntry> ReadDirectory(const CardBytes& card) {
  std::vector<DirectoryEntry> entries;
  for (int f = 1; f <= kSaveBlocks; ++f) {
    DirectoryEntry e;
    e.Block = f;
    e.State = FrameState(card, f);
    if (e.State != kStateFree) e.Name = AsciiName(card.data() + kFrameSize * f + kNameOffset);
    // Deleted first blocks get a title too; SavesOnCard later drops them.
    if (IsFirstBlock(e.State)) e.Title = SaveTitle(card, f);
    entries.push_back(e);
  }
  return entries;
}

std::vector<DirectoryEntry> SavesOnCard(const CardBytes& card) {
  std::vector<DirectoryEntry> saves = ReadDirectory(card);
  std::erase_if(saves, [](const DirectoryEntry& e) { return e.State != kStateFirst; });
  return saves;
}

int BlocksInUse(const CardBytes& card) {
  int count = 0;
  for (int f = 1; f <= kSaveBlocks; ++f) {
    const std::uint32_t state = FrameState(card, f);
    // Every state in the range from kStateFirst to kStateLast counts, not only first blocks.
    if (state >= kStateFirst && state <= kStateLast) ++count;
  }
  return count;
}

int FindFreeBlock(const CardBytes& card) {
  for (int f = 1; f <= kSaveBlocks; ++f) {
    if (FrameState(card, f) == kStateFree) return f;
  }
  return -1;
}

int FindDeletedBlock(const CardBytes& card) {
  int any = -1;
  for (int f = 1; f <= kSaveBlocks; ++f) {
    const std::uint32_t state = FrameState(card, f);
    // A deleted first block with no next block (a whole one-block save) is preferred. Otherwise
    // the lowest deleted block of any kind is returned, or -1 when none is deleted.
    if (state == kStateDeletedFirst && NextBlock(card, f) == -1) return f;
    if (any == -1 && IsDeleted(state)) any = f;
  }
  return any;
}

DirectoryEntry DeletedSaveAt(const CardBytes& card, int block) {
  const std::vector<DirectoryEntry> entries = ReadDirectory(card);
  for (const DirectoryEntry& e : entries) {
    if (e.State != kStateDeletedFirst) continue;
    // A chain never has more blocks than the card; a longer one loops.
    int b = e.Block;
    // The step limit of 15 stops a looping chain after visiting at most as many blocks as the card
    // has.
    for (int step = 0; b != -1 && step < kSaveBlocks; ++step, b = NextBlock(card, b)) {
      if (b == block) return e;
    }
  }
  // When no deleted chain holds `block`, its own entry is returned. `block` must be 1 to 15 here.
  return entries[block - 1];
}

DirectoryFrame NewPaintSaveFrame() {
  DirectoryFrame frame{};
  std::copy_n(kRegion, 2, frame.begin() + kNameOffset);
  std::copy(kPaintSignature.begin(), kPaintSignature.end(), frame.begin() + kNameOffset + 2);
  frame[0] = kStateFirst;
  // The size 0x2000 is little-endian in bytes 4-7, so only byte 5 is non-zero: 8192 >> 8 = 0x20.
  frame[5] = kBlockSize >> 8;
  frame[kNextOffset] = 0xFF;
  frame[kNextOffset + 1] = 0xFF;
  Seal(frame);
  return frame;
}

void PutOneBlockSave(CardBytes& card, int block, const DirectoryFrame& frame,
                     const std::uint8_t* data) {
  // A block outside 1-15 is ignored and the card is left unchanged.
  if (block < 1 || block > kSaveBlocks) return;
  DirectoryFrame entry = frame;
  // Allocation state 0x51 and size 0x2000, both little-endian; no next block.
  std::fill_n(entry.begin(), 8, 0);
  entry[0] = kStateFirst;
  entry[5] = kBlockSize >> 8;
  entry[kNextOffset] = 0xFF;
  entry[kNextOffset + 1] = 0xFF;
  Seal(entry);
  std::copy(entry.begin(), entry.end(), card.begin() + kFrameSize * block);
  std::memcpy(card.data() + kBlockSize * block, data, kBlockSize);
}

void CopyPaintSave(const CardBytes& from, int fromBlock, CardBytes& card, int block) {
  if (fromBlock < 1 || fromBlock > kSaveBlocks) return;
  DirectoryFrame frame;
  std::copy_n(from.begin() + kFrameSize * fromBlock, kFrameSize, frame.begin());
  // The source frame supplies the name; its state, size and link are replaced by PutOneBlockSave.
  PutOneBlockSave(card, block, frame, from.data() + kBlockSize * fromBlock);
}

}  // namespace zantle
