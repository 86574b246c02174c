// PNG files built byte by byte, for pictures that no image writer would make: an
// index past the palette, a compressed tail after the image data.
#pragma once

#include <zlib.h>

#include <QByteArray>
#include <QtEndian>

namespace zantle::testing {

inline QByteArray PngChunk(const char* type, const QByteArray& data) {
  QByteArray chunk(4, '\0');
  qToBigEndian<quint32>(quint32(data.size()), chunk.data());
  const QByteArray body = QByteArray(type, 4) + data;
  QByteArray crc(4, '\0');
  qToBigEndian<quint32>(
      quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), body.size())), crc.data());
  return chunk + body + crc;
}

// The filtered rows (a 0 filter byte before each row of `rowBytes`) of `raw`.
inline QByteArray Unfiltered(const QByteArray& raw, int rowBytes) {
  QByteArray rows;
  for (qsizetype at = 0; at < raw.size(); at += rowBytes) rows += '\0' + raw.mid(at, rowBytes);
  return rows;
}

// zlib data of `rows`, then `tail` segments that each inflate to 1 MiB of zeros
// past the end of the image data.
inline QByteArray Deflated(const QByteArray& rows, int tail = 0) {
  z_stream z{};
  deflateInit(&z, 9);
  QByteArray out;
  auto run = [&](const QByteArray& in, int flush) {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    do {
      char buffer[65536];
      z.next_out = reinterpret_cast<Bytef*>(buffer);
      z.avail_out = sizeof buffer;
      deflate(&z, flush);
      out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
    } while (z.avail_out == 0);
  };
  run(rows, Z_FULL_FLUSH);
  if (tail > 0) {
    // After a full flush a segment stands alone, so one copy may follow another.
    const qsizetype start = out.size();
    run(QByteArray(1 << 20, '\0'), Z_FULL_FLUSH);
    const QByteArray segment = out.mid(start);
    for (int i = 1; i < tail; ++i) out += segment;
  }
  run({}, Z_FINISH);
  deflateEnd(&z);
  return out;
}

// A whole PNG: IHDR of `width` x `height` at `depth` bits and colour `type`, PLTE
// when `palette` (RGB triples) is not empty, one IDAT of `zlibData`, IEND.
inline QByteArray MakePng(int width, int height, int depth, int type, const QByteArray& palette,
                          const QByteArray& zlibData) {
  QByteArray header(13, '\0');
  qToBigEndian<quint32>(quint32(width), header.data());
  qToBigEndian<quint32>(quint32(height), header.data() + 4);
  header[8] = char(depth);
  header[9] = char(type);
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  png += PngChunk("IHDR", header);
  if (!palette.isEmpty()) png += PngChunk("PLTE", palette);
  png += PngChunk("IDAT", zlibData);
  png += PngChunk("IEND", {});
  return png;
}

}  // namespace zantle::testing
