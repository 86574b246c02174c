/*
 * Walks the PNG chunks that follow the signature and returns the IHDR fields once IEND is reached.
 * Each chunk's declared length is checked against the bytes left and its CRC is checked with zlib.
 * `problem` becomes Damaged once the signature matches and None only at IEND.
 */
#include "cli/png_structure.h"

#include <zlib.h>

#include <QtEndian>

namespace zantle::cli {

std::optional<PngHeader> CheckPngStructure(const QByteArray& bytes, PngProblem& problem) {
  static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
  problem = PngProblem::NotPng;
  if (!bytes.startsWith(kSignature)) return std::nullopt;
  problem = PngProblem::Damaged;

  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  const qsizetype size = bytes.size();
  std::optional<PngHeader> header;
  qsizetype at = kSignature.size();
  // Each chunk needs 12 bytes besides its data (length, type, CRC). Running out before IEND ends
  // the walk as damaged.
  while (size - at >= 12) {
    const auto length = qFromBigEndian<quint32>(data + at);
    if (length > quint32(size - at - 12)) return std::nullopt;
    const uchar* type = data + at + 4;
    const auto stored = qFromBigEndian<quint32>(type + 4 + length);
    if (crc32(0, type, 4 + length) != stored) return std::nullopt;
    const QByteArray name(reinterpret_cast<const char*>(type), 4);
    if (!header) {
      // The first chunk must be an IHDR of exactly 13 bytes, so a file that starts with any other
      // chunk is refused.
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
