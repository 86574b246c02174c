#include "core/card_image.h"

#include <algorithm>

namespace zantle {

namespace {

// Blocks 1-15 carry saves; anything else would address the directory or lie
// outside the card.
bool IsSaveBlock(int block) {
  return block >= 1 && block <= 15;
}

}  // namespace

std::uint32_t FrameState(const CardBytes& card, int frame) {
  const std::uint8_t* f = card.data() + kFrameSize * frame;
  return f[0] | f[1] << 8 | f[2] << 16 | std::uint32_t{f[3]} << 24;
}

int FindPaintSave(const CardBytes& card, const Signature& signature) {
  int result = -1;
  for (int frame = 1; frame <= 15; ++frame) {
    const auto name = card.begin() + kFrameSize * frame + 12;
    if (FrameState(card, frame) == kStateFirst &&
        std::equal(signature.begin(), signature.end(), name)) {
      result = frame;
    }
  }
  return result;
}

int FindPaintSave(const AppState& state) {
  return FindPaintSave(state.CardImage, state.PaintSignature);
}

// Card byte j of a picture holds pixels (2 * (j % 16), j / 16) and the one right of
// it, which are picture bytes 2j and 2j + 1: one straight pass per picture.
void DecodeArrows(const CardBytes& card, int block, std::array<Picture, kSlots>& arrows) {
  if (!IsSaveBlock(block)) return;
  for (int slot = 0; slot < kSlots; ++slot) {
    const std::uint8_t* packed = card.data() + ArrowOffset(block, slot);
    Picture& picture = arrows[slot];
    for (int j = 0; j < kPixels / 2; ++j) {
      picture[2 * j] = packed[j] & 0x0F;
      picture[2 * j + 1] = packed[j] >> 4;
    }
  }
}

void DecodeArrows(AppState& state, int block) {
  DecodeArrows(state.CardImage, block, state.Arrows);
}

void EncodeArrows(const std::array<Picture, kSlots>& arrows, int block, CardBytes& card) {
  if (!IsSaveBlock(block)) return;
  for (int slot = 0; slot < kSlots; ++slot) {
    std::uint8_t* packed = card.data() + ArrowOffset(block, slot);
    const Picture& picture = arrows[slot];
    for (int j = 0; j < kPixels / 2; ++j) {
      // Codes are 4-bit; anything above 15 could only come from a bug elsewhere
      // and must not spill into the neighbouring pixel.
      const int left = picture[2 * j] & 0x0F;
      const int right = picture[2 * j + 1] & 0x0F;
      packed[j] = static_cast<std::uint8_t>(left | (right << 4));
    }
  }
}

void EncodeArrows(AppState& state, int block) {
  EncodeArrows(state.Arrows, block, state.CardImage);
}

}  // namespace zantle
