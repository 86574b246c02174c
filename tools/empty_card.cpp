// The empty-card template: a formatted card image whose directory holds one save,
// the paint save in block 1, so that memory card tools and emulators accept it.
#include <algorithm>
#include <cstring>

#include "core/card_image.h"
#include "tools/data_files.h"

namespace zantle::tools {

namespace {

// "矢印ペイントデータ" in Shift-JIS: the save's title in the console's card manager.
constexpr unsigned char kTitle[] = {0x96, 0xEE, 0x88, 0xF3, 0x83, 0x79, 0x83, 0x43, 0x83,
                                    0x93, 0x83, 0x67, 0x83, 0x66, 0x81, 0x5B, 0x83, 0x5E};
// The region letters in front of the save name in a directory frame (offsets 10-11).
constexpr char kRegion[] = "BI";

void Put16(std::uint8_t* at, unsigned v) {
  at[0] = static_cast<std::uint8_t>(v);
  at[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* at, std::uint32_t v) {
  Put16(at, v & 0xFFFF);
  Put16(at + 2, v >> 16);
}

// Byte 127 of a directory-block frame: the XOR of bytes 0-126.
void Seal(std::uint8_t* frame) {
  std::uint8_t x = 0;
  for (int i = 0; i < kFrameSize - 1; ++i) x ^= frame[i];
  frame[kFrameSize - 1] = x;
}

// #RRGGBB -> 15-bit card colour (red bits 0-4, green 5-9, blue 10-14); black gets
// the semi-transparency bit so that it is not read as transparent.
unsigned CardColour(Rgb rgb) {
  const unsigned r = (rgb >> 16 & 0xFF) >> 3;
  const unsigned g = (rgb >> 8 & 0xFF) >> 3;
  const unsigned b = (rgb & 0xFF) >> 3;
  const unsigned c = r | (g << 5) | (b << 10);
  return c == 0 ? 0x8000 : c;
}

void WriteTitleFrame(std::uint8_t* frame) {
  frame[0] = 'S';
  frame[1] = 'C';
  frame[2] = 0x11;  // one icon frame
  frame[3] = 1;     // one block
  std::memcpy(frame + 4, kTitle, sizeof kTitle);
  // Icon colour table: entry = colour code, as the preview shows the code still.
  for (int code = 0; code < 16; ++code) {
    unsigned c = 0x0000;  // transparent
    if (code == 1) c = CardColour(0x000000);
    if (code >= 2 && code <= 4) c = CardColour(0xFFFFFF);
    if (code >= 5 && code <= 13) c = CardColour(PreviewTableColour(code));
    Put16(frame + 96 + 2 * code, c);
  }
}

void WriteIconFrame(std::uint8_t* frame) {
  const auto icon = MakeIconPicture();
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; x += 2) {
      frame[8 * y + x / 2] =
          static_cast<std::uint8_t>(icon[x + 16 * y] | icon[x + 1 + 16 * y] << 4);
    }
  }
}

}  // namespace

QByteArray MakeEmptyCard() {
  CardBytes card{};
  auto frame = [&card](int block, int f) {
    return card.data() + kBlockSize * block + kFrameSize * f;
  };

  std::uint8_t* header = frame(0, 0);
  header[0] = 'M';
  header[1] = 'C';
  Seal(header);

  std::uint8_t* paint = frame(0, 1);
  Put32(paint, 0x51);  // first and only block of a save
  Put32(paint + 4, kBlockSize);
  Put16(paint + 8, 0xFFFF);
  std::copy_n(kRegion, 2, paint + 10);
  std::memcpy(paint + 12, kPaintSignature.data(), kSignatureSize);
  Seal(paint);

  for (int f = 2; f <= 15; ++f) {
    Put32(frame(0, f), 0xA0);  // free
    Put16(frame(0, f) + 8, 0xFFFF);
    Seal(frame(0, f));
  }
  for (int f = 16; f <= 35; ++f) {
    Put32(frame(0, f), 0xFFFFFFFF);  // no broken sector
    Put16(frame(0, f) + 8, 0xFFFF);
    Seal(frame(0, f));
  }
  std::memcpy(frame(0, 63), header, kFrameSize);

  WriteTitleFrame(frame(1, 0));
  WriteIconFrame(frame(1, 1));
  EncodeArrows(MakeDefaultArrows(), 1, card);

  return {reinterpret_cast<const char*>(card.data()), kCardSize};
}

}  // namespace zantle::tools
