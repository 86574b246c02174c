#include "cli/png_structure.h"

#include <QtEndian>
#include <array>

namespace zantle::cli {
namespace {

// The CRC-32 of PNG chunks (ISO 3309, reflected polynomial 0xEDB88320).
quint32 ChunkCrc(const uchar* bytes, qsizetype length) {
  static const std::array<quint32, 256> kTable = [] {
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
      quint32 c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  quint32 crc = 0xFFFFFFFFu;
  for (qsizetype i = 0; i < length; ++i) crc = kTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace

std::optional<PngHeader> CheckPngStructure(const QByteArray& bytes, PngProblem& problem) {
  static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
  problem = PngProblem::NotPng;
  if (!bytes.startsWith(kSignature)) return std::nullopt;
  problem = PngProblem::Damaged;

  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  const qsizetype size = bytes.size();
  std::optional<PngHeader> header;
  qsizetype at = kSignature.size();
  while (size - at >= 12) {
    const quint32 length = qFromBigEndian<quint32>(data + at);
    if (length > quint32(size - at - 12)) return std::nullopt;
    const uchar* type = data + at + 4;
    const quint32 stored = qFromBigEndian<quint32>(type + 4 + length);
    if (ChunkCrc(type, 4 + length) != stored) return std::nullopt;
    const QByteArray name(reinterpret_cast<const char*>(type), 4);
    if (!header) {
      if (name != "IHDR" || length != 13) return std::nullopt;
      const uchar* f = type + 4;
      header = PngHeader{qFromBigEndian<quint32>(f), qFromBigEndian<quint32>(f + 4), f[8], f[9]};
    }
    at += 12 + length;
    if (name == "IEND") {
      problem = PngProblem::None;
      return header;
    }
  }
  return std::nullopt;
}

}  // namespace zantle::cli
