/*
 * Builds shared test inputs: fresh AppState records, pseudo-random card images with the paint
 * save's directory entry written in, container headers to put before a card, temporary folders
 * holding copies of the data files, and pictures converted to and from text rows. MakeCard fills a
 * card and calls PutSignature; MakeMcCard and ContainerFile build on its output.
 */
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFile>
#include <cstring>
#include <random>

namespace zantle::testing {

QString SourceDir() {
  return QStringLiteral(ZANTLE_SOURCE_DIR);
}
QString RuntimeDir() {
  return QStringLiteral(ZANTLE_RUNTIME_DIR);
}

std::unique_ptr<AppState> MakeState() {
  return std::make_unique<AppState>();
}

void PutSignature(CardBytes& card, int frame) {
  const Signature sig = kPaintSignature;
  std::uint8_t* entry = card.data() + kFrameSize * frame;
  // The signature goes 12 bytes into the frame, the byte MakeCard zeroes in frames 1 to 15.
  std::memcpy(entry + 12, sig.data(), sig.size());
  // A directory frame in use as the first block of a save; frame 0 keeps its "MC".
  if (frame >= 1 && frame <= 15) {
    const std::uint8_t first[4] = {kStateFirst, 0, 0, 0};
    std::memcpy(entry, first, sizeof first);
  }
}

CardBytes MakeCard(int block, unsigned seed) {
  CardBytes card{};
  // A fixed seed gives the same bytes on every run, so a card can be rebuilt from its seed and
  // compared.
  std::mt19937 rng(seed);
  for (auto& b : card) b = static_cast<std::uint8_t>(rng());
  // Keep the random bytes from spelling the save name by accident.
  for (int f = 1; f <= 15; ++f) card[kFrameSize * f + 12] = 0;
  // A block outside 1 to 15 leaves the card without the paint save.
  if (block >= 1 && block <= 15) PutSignature(card, block);
  return card;
}

CardBytes MakeMcCard(int block, unsigned seed) {
  CardBytes card = MakeCard(block, seed);
  card[0] = 'M';
  card[1] = 'C';
  return card;
}

QByteArray NoteHeader(ContainerKind kind, const CardBytes& card) {
  QByteArray h;
  // Writes v at offset at, lowest byte first; used only after h has its full size.
  auto u32 = [&h](int at, unsigned v) {
    for (int i = 0; i < 4; ++i) h[at + i] = char(v >> (8 * i));
  };
  switch (kind) {
    case ContainerKind::Raw:
      break;
    case ContainerKind::DexDrive:
      h = QByteArray(0xF40, '\0');
      std::memcpy(h.data(), "123-456-STD", 12);  // with its zero byte
      h[0x12] = 1;
      h[0x14] = 1;
      for (int f = 0; f < 16; ++f) {
        // For each of the 16 frames at a 128-byte stride, bytes 0 and 8 go into two runs of 16
        // bytes.
        h[0x15 + f] = char(card[128 * f]);
        h[0x25 + f] = char(card[128 * f + 8]);
      }
      break;
    case ContainerKind::Vgs:
      h = QByteArray(0x40, '\0');
      std::memcpy(h.data(), "VgsM", 4);
      u32(0x04, 1);
      u32(0x08, 1);
      u32(0x0C, 1);
      u32(0x10, 0x200);
      break;
    case ContainerKind::PspVita: {
      h = QByteArray(0x80, '\0');
      std::memcpy(h.data(), "\0PMV", 4);
      u32(0x04, 0x80);
      std::mt19937 rng(77);
      for (int i = 0x0C; i < 0x34; ++i) h[i] = char(rng());  // salt seed and signature
      break;
    }
  }
  return h;
}

QByteArray ContainerFile(ContainerKind kind, const CardBytes& card) {
  return NoteHeader(kind, card) + ToBytes(card);
}

DataDir::DataDir() {
  const QStringList names{"emptymc.dat", "palette1.dat", "palette2.dat", "Zantle.html"};
  for (const QString& n : names) QFile::copy(RuntimeDir() + "/" + n, dir_.path() + "/" + n);
}

QString DataDir::Path() const {
  return dir_.path() + "/";
}
QString DataDir::File(const QString& name) const {
  return Path() + name;
}
bool DataDir::Write(const QString& name, const QByteArray& bytes) const {
  return WriteAll(File(name), bytes);
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  // An unopenable file and an empty one both give an empty array.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(bytes) == bytes.size();
}

QByteArray ToBytes(const CardBytes& card) {
  return QByteArray(reinterpret_cast<const char*>(card.data()), kCardSize);
}

Picture PictureFromText(const char* rows) {
  Picture p{};
  int x = 0, y = 0;
  // Reading stops after kSide rows; characters past column kSide still advance x but are dropped,
  // and any character outside 0-9 and a-f, '.' or 'A' included, is code 0.
  for (const char* c = rows; *c && y < kSide; ++c) {
    if (*c == '\n') {
      x = 0;
      ++y;
      continue;
    }
    int code = 0;
    if (*c >= '0' && *c <= '9')
      code = *c - '0';
    else if (*c >= 'a' && *c <= 'f')
      code = *c - 'a' + 10;
    if (x < kSide) p[PixelIndex(x, y)] = static_cast<ColourIndex>(code);
    ++x;
  }
  return p;
}

QString PictureToText(const Picture& picture) {
  QString s;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int c = picture[PixelIndex(x, y)];
      // Code 0 prints as '.', others as one lowercase hex digit, so the text reads back through
      // PictureFromText unchanged.
      s += c == 0 ? QChar('.') : QString::number(c, 16).at(0);
    }
    s += '\n';
  }
  return s;
}

}  // namespace zantle::testing
