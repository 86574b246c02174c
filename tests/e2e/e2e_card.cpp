// Card files for the end-to-end test, built from the card layout alone (not from
// the editor's own codec), so that the saved file is checked against an
// independent expectation.
//
//   e2e_card make TEMPLATE OUT
//     The template with known pictures in the paint save's slots and a fixed
//     pseudo-random pattern in every block after the save's, so that any byte the
//     editor must not touch is worth checking.
//   e2e_card other IN OUT
//     IN as another program leaves it after another game saved: a new one-block
//     save in block 12 (its directory frame and its data), nothing of the paint
//     save changed.
//   e2e_card move IN OUT
//     IN with the paint save moved to block 13 by another program: the block and
//     its directory frame copied there, its old frame marked free.
//   e2e_card expect IN OUT FROM TO ROW FIRST LAST
//     IN with slot TO replaced by slot FROM as a committed line leaves it: codes 14
//     and 15 turn into 0 (the canvas is read back from the screen colours), and the
//     cells (FIRST..LAST, ROW) take code 1, the left pen.
//   e2e_card shift IN OUT FROM TO
//     IN with slot TO replaced by slot FROM shifted one dot to the right, the last
//     column coming round to the first, every code kept.
//   e2e_card foreign OUT
//     A player's DexDrive card (.gme) holding another game's save and a deleted
//     one, and no paint save.
//   e2e_card added IN TEMPLATE BLOCK OUT
//     The DexDrive card IN with the template's paint save added as block BLOCK.
//   e2e_card paint IN OUT FROM TO [X Y CODE]...
//     IN with slot TO replaced by slot FROM as freehand clicks leave it: every code
//     kept, and each cell (X, Y) given takes its CODE. Without cells: a GET of FROM
//     and a SET into TO.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kCardSize = 131072;
constexpr int kBlockSize = 8192;
constexpr char kSaveName[] = "SLPM-86252paint";

std::vector<std::uint8_t> Read(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  if (!in.eof() && !in) {
    std::fprintf(stderr, "e2e_card: cannot read %s\n", path);
    std::exit(2);
  }
  bytes.resize(kCardSize, 0);
  return bytes;
}

void Write(const char* path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "e2e_card: cannot write %s\n", path);
    std::exit(2);
  }
}

// The block whose directory frame (1-15) names the paint save at its offsets
// 12-26; the highest wins.
int SaveBlock(const std::vector<std::uint8_t>& card) {
  int block = -1;
  for (int f = 1; f <= 15; ++f) {
    if (std::memcmp(card.data() + 128 * f + 12, kSaveName, 15) == 0) block = f;
  }
  if (block < 0) {
    std::fprintf(stderr, "e2e_card: no paint save in the card\n");
    std::exit(2);
  }
  return block;
}

// Pixel (x, y) of a slot: byte x/2 of row y, the left pixel in the low nibble.
std::size_t ByteOf(int block, int slot, int x, int y) {
  return static_cast<std::size_t>(kBlockSize * block + 512 + 512 * slot + 16 * y + x / 2);
}
int GetPixel(const std::vector<std::uint8_t>& card, int block, int slot, int x, int y) {
  const int v = card[ByteOf(block, slot, x, y)];
  return x % 2 == 0 ? v & 15 : v >> 4;
}
void SetPixel(std::vector<std::uint8_t>& card, int block, int slot, int x, int y, int code) {
  std::uint8_t& v = card[ByteOf(block, slot, x, y)];
  v = static_cast<std::uint8_t>(x % 2 == 0 ? (v & 0xF0) | code : (v & 0x0F) | (code << 4));
}

int Make(const char* templatePath, const char* outPath) {
  std::vector<std::uint8_t> card = Read(templatePath);
  const int block = SaveBlock(card);
  std::uint32_t seed = 12345;
  for (int slot = 0; slot < 8; ++slot) {
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        seed = seed * 1103515245u + 12345u;
        // Slot 2 is the one taken to the canvas: editor codes only, in diagonal
        // bands; the others hold any code, 14 and 15 included.
        const int code = slot == 2 ? (x + 2 * y) / 3 % 14 : static_cast<int>(seed >> 16) % 16;
        SetPixel(card, block, slot, x, y, code);
      }
    }
  }
  for (int i = kBlockSize * (block + 1); i < kCardSize; ++i) {
    seed = seed * 1103515245u + 12345u;
    card[i] = static_cast<std::uint8_t>(seed >> 16);
  }
  Write(outPath, card);
  return 0;
}

constexpr int kFrameSize = 128;

// Byte 127 of a directory frame: the XOR of its bytes 0-126.
void SealFrame(std::vector<std::uint8_t>& card, int frame) {
  std::uint8_t x = 0;
  for (int i = 0; i < 127; ++i) x ^= card[kFrameSize * frame + i];
  card[kFrameSize * frame + 127] = x;
}

int Other(const char* inPath, const char* outPath) {
  std::vector<std::uint8_t> card = Read(inPath);
  constexpr int kBlock = 12;
  std::uint8_t* frame = card.data() + kFrameSize * kBlock;
  std::memset(frame, 0, kFrameSize);
  frame[0] = 0x51;             // the first (and only) block of a save
  frame[5] = 0x20;             // 0x2000 bytes
  frame[8] = frame[9] = 0xFF;  // no next block
  std::memcpy(frame + 10, "BISLPS-01234GAME", 16);
  SealFrame(card, kBlock);
  std::uint32_t seed = 777;
  for (int i = 0; i < kBlockSize; ++i) {
    seed = seed * 1103515245u + 12345u;
    card[static_cast<std::size_t>(kBlockSize * kBlock + i)] = static_cast<std::uint8_t>(seed >> 16);
  }
  Write(outPath, card);
  return 0;
}

int Move(const char* inPath, const char* outPath) {
  std::vector<std::uint8_t> card = Read(inPath);
  constexpr int kTo = 13;
  const int from = SaveBlock(card);
  std::memcpy(card.data() + kBlockSize * kTo, card.data() + kBlockSize * from, kBlockSize);
  std::memcpy(card.data() + kFrameSize * kTo, card.data() + kFrameSize * from, kFrameSize);
  std::uint8_t* old = card.data() + kFrameSize * from;
  std::memset(old, 0, kFrameSize);
  old[0] = 0xA0;  // free
  old[8] = old[9] = 0xFF;
  SealFrame(card, from);
  Write(outPath, card);
  return 0;
}

int Expect(char** argv) {
  std::vector<std::uint8_t> card = Read(argv[0]);
  const int from = std::atoi(argv[2]), to = std::atoi(argv[3]);
  const int row = std::atoi(argv[4]), first = std::atoi(argv[5]), last = std::atoi(argv[6]);
  const int block = SaveBlock(card);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int code = GetPixel(card, block, from, x, y);
      SetPixel(card, block, to, x, y, code >= 14 ? 0 : code);
    }
  }
  for (int x = first; x <= last; ++x) SetPixel(card, block, to, x, row, 1);
  Write(argv[1], card);
  return 0;
}

int Paint(int argc, char** argv) {
  std::vector<std::uint8_t> card = Read(argv[0]);
  const int from = std::atoi(argv[2]), to = std::atoi(argv[3]);
  const int block = SaveBlock(card);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) SetPixel(card, block, to, x, y, GetPixel(card, block, from, x, y));
  }
  for (int i = 4; i + 2 < argc; i += 3) {
    SetPixel(card, block, to, std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atoi(argv[i + 2]));
  }
  Write(argv[1], card);
  return 0;
}

int Shift(char** argv) {
  std::vector<std::uint8_t> card = Read(argv[0]);
  const int from = std::atoi(argv[2]), to = std::atoi(argv[3]);
  const int block = SaveBlock(card);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      SetPixel(card, block, to, (x + 1) % 32, y, GetPixel(card, block, from, x, y));
    }
  }
  Write(argv[1], card);
  return 0;
}

// DexDrive files: a 3904-byte header ("123-456-STD", the directory's allocation
// states at 0x15 and next-block bytes at 0x25, one per frame), then the card.
constexpr int kDexHeader = 0xF40;

void MirrorFrame(std::vector<std::uint8_t>& file, int frame) {
  file[0x15 + frame] = file[kDexHeader + kFrameSize * frame];
  file[0x25 + frame] = file[kDexHeader + kFrameSize * frame + 8];
}

// A player's DexDrive card with another game's two-block save in blocks 1-2, a
// deleted save in block 3 and no paint save; every other block free.
int Foreign(const char* outPath) {
  std::vector<std::uint8_t> file(kDexHeader + kCardSize, 0);
  std::memcpy(file.data(), "123-456-STD", 11);
  file[0x12] = file[0x14] = 1;
  std::uint8_t* card = file.data() + kDexHeader;
  card[0] = 'M';
  card[1] = 'C';
  card[127] = 'M' ^ 'C';
  auto frame = [card](int f) { return card + kFrameSize * f; };
  const std::uint8_t states[] = {0x51, 0x53, 0xA1};
  for (int f = 1; f <= 15; ++f) {
    std::uint8_t* d = frame(f);
    d[0] = f <= 3 ? states[f - 1] : 0xA0;
    d[8] = d[9] = 0xFF;
    if (f == 1) {
      d[6] = 0x40;  // 0x4000 bytes
      d[8] = 1;     // next block 2
      d[9] = 0;
      std::memcpy(d + 10, "BISLPS-01234GAME", 16);
    }
    if (f == 3) {
      d[5] = 0x20;
      std::memcpy(d + 10, "BISLPS-05678OLD", 15);
    }
    std::uint8_t x = 0;
    for (int i = 0; i < 127; ++i) x ^= d[i];
    d[127] = x;
  }
  std::uint32_t seed = 4242;
  for (int i = kBlockSize; i < 4 * kBlockSize; ++i) {
    seed = seed * 1103515245u + 12345u;
    card[i] = static_cast<std::uint8_t>(seed >> 16);
  }
  std::memcpy(card + kBlockSize, "SC\x11\x02", 4);
  std::memcpy(card + 3 * kBlockSize, "SC\x11\x01", 4);
  for (int f = 0; f < 16; ++f) MirrorFrame(file, f);
  std::memcpy(file.data() + 0x40 + 256 * 2, "old save", 8);  // block 3's comment
  Write(outPath, file);
  return 0;
}

// The DexDrive file IN with the template's paint save (directory frame 1 and block
// 1) added as block BLOCK, the header's copies of the frame brought along and the
// block's comment emptied.
int Added(const char* inPath, const char* templatePath, int block, const char* outPath) {
  std::ifstream in(inPath, std::ios::binary);
  std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  const std::vector<std::uint8_t> blank = Read(templatePath);
  if (file.size() != kDexHeader + kCardSize) return 2;
  std::uint8_t* card = file.data() + kDexHeader;
  std::memcpy(card + kFrameSize * block, blank.data() + kFrameSize, kFrameSize);
  std::memcpy(card + kBlockSize * block, blank.data() + kBlockSize, kBlockSize);
  MirrorFrame(file, block);
  std::memset(file.data() + 0x40 + 256 * (block - 1), 0, 256);
  Write(outPath, file);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "make" && argc == 4) return Make(argv[2], argv[3]);
  if (what == "expect" && argc == 9) return Expect(argv + 2);
  if (what == "shift" && argc == 6) return Shift(argv + 2);
  if (what == "paint" && argc >= 6 && (argc - 6) % 3 == 0) return Paint(argc - 2, argv + 2);
  if (what == "other" && argc == 4) return Other(argv[2], argv[3]);
  if (what == "move" && argc == 4) return Move(argv[2], argv[3]);
  if (what == "foreign" && argc == 3) return Foreign(argv[2]);
  if (what == "added" && argc == 6) return Added(argv[2], argv[3], std::atoi(argv[4]), argv[5]);
  std::fprintf(stderr,
               "usage: e2e_card make TEMPLATE OUT\n"
               "       e2e_card other IN OUT\n"
               "       e2e_card move IN OUT\n"
               "       e2e_card foreign OUT.gme\n"
               "       e2e_card added IN.gme TEMPLATE BLOCK OUT.gme\n"
               "       e2e_card expect IN OUT FROM TO ROW FIRST LAST\n"
               "       e2e_card shift IN OUT FROM TO\n"
               "       e2e_card paint IN OUT FROM TO [X Y CODE]...\n");
  return 2;
}
