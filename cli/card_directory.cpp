/*
 * Reads the directory that info shows: frames 1-15 of block 0, each describing block f, plus the
 * title frame of each save's first block. Names are read byte by byte as ASCII. Titles use Qt's
 * Shift-JIS decoder when it exists, and the same ASCII fallback otherwise. StateWord turns each
 * allocation state into a bilingual word.
 */
#include "cli/card_directory.h"

#include <QStringDecoder>

namespace zantle::cli {
namespace {

constexpr int kNameOffset = 10;
constexpr int kNameLength = 20;
constexpr int kTitleOffset = 4;
constexpr int kTitleLength = 64;

QString AsciiName(const std::uint8_t* bytes) {
  QString name;
  // Stops at the first zero or after 20 bytes; bytes outside 0x20-0x7E each become '?'.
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

}  // namespace

QString SaveTitle(const CardBytes& card, int block) {
  // Precondition: block 1-15, so the frame lies inside the card; a block's first frame starts
  // kBlockSize bytes per block in.
  const std::uint8_t* frame = card.data() + kBlockSize * block;
  // Without the "SC" magic there is no title frame to read.
  if (frame[0] != 'S' || frame[1] != 'C') return {};
  QByteArray raw(reinterpret_cast<const char*>(frame + kTitleOffset), kTitleLength);
  const qsizetype end = raw.indexOf('\0');
  // Bytes after the first zero are dropped before decoding; with no zero, all 64 are kept.
  if (end >= 0) raw.truncate(end);
  // Titles are padded with ideographic spaces as often as with zeros.
  return DecodeShiftJis(raw).trimmed();
}

std::vector<DirectoryEntry> ReadDirectory(const CardBytes& card) {
  std::vector<DirectoryEntry> entries;
  // Frame 0 is the card header, so the loop starts at 1, and frame f sits kFrameSize * f bytes in.
  for (int f = 1; f <= 15; ++f) {
    const std::uint8_t* frame = card.data() + kFrameSize * f;
    DirectoryEntry e;
    e.Block = f;
    e.State = FrameState(card, f);
    // A free frame keeps an empty name, whatever bytes it still holds.
    if (e.State != kStateFree) e.Name = AsciiName(frame + kNameOffset);
    // Only first blocks, live or deleted, carry a title frame; middle and last blocks leave Title
    // empty.
    if (IsFirstBlock(e.State)) e.Title = SaveTitle(card, f);
    entries.push_back(e);
  }
  return entries;
}

QString StateWord(std::uint32_t state) {
  switch (state) {
    case kStateUnformatted:
      return QStringLiteral("未フォーマット / unformatted");
    case kStateFirst:
      return QStringLiteral("使用中(先頭) / in use (first)");
    case kStateMiddle:
      return QStringLiteral("使用中(途中) / in use (middle)");
    case kStateLast:
      return QStringLiteral("使用中(末尾) / in use (last)");
    case kStateFree:
      return QStringLiteral("空き / free");
    case kStateDeletedFirst:
      return QStringLiteral("削除済み(先頭) / deleted (first)");
    case kStateDeletedMiddle:
      return QStringLiteral("削除済み(途中) / deleted (middle)");
    case kStateDeletedLast:
      return QStringLiteral("削除済み(末尾) / deleted (last)");
    default:
      // An unknown state is zero-padded to eight hex digits: state 1 prints "00000001".
      return QStringLiteral("不明 / unknown (0x%1)").arg(state, 8, 16, QChar('0'));
  }
}

}  // namespace zantle::cli
