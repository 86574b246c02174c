// The memory card image as far as the editor uses it: where the paint save is and
// how its eight 4-bit arrow pictures are packed. Block b occupies card offsets
// 8192*b .. 8192*b + 8191; directory frame f (1-15) describes block f and holds the
// save name at its offsets 12-26. The arrows lie back to back at bytes 512-4607 of
// the save's block; byte j of a picture holds pixel (2*(j%16), j/16) in its low
// nibble and the pixel right of it in its high nibble.
#pragma once

#include <array>
#include <cstdint>

#include "core/state.h"

namespace zantle {

using CardBytes = std::array<std::uint8_t, kCardSize>;

// The block (1-15) whose directory frame carries the signature at offsets 12-26;
// the highest such frame wins. -1 when none does. Frame 0 is never examined.
int FindPaintSave(const CardBytes& card, const Signature& signature);
int FindPaintSave(const AppState& state);

// Unpacks all eight arrows of the save at `block` (1-15). Reads the card only.
void DecodeArrows(const CardBytes& card, int block, std::array<Picture, kSlots>& arrows);
void DecodeArrows(AppState& state, int block);

// Packs all eight arrows into the 4096 arrow bytes of `block` (1-15); no other
// byte of the card changes.
void EncodeArrows(const std::array<Picture, kSlots>& arrows, int block, CardBytes& card);
void EncodeArrows(AppState& state, int block);

// Card offset of the first arrow byte of `slot` in the save at `block`.
constexpr int ArrowOffset(int block, int slot) {
  return kBlockSize * block + 512 + 512 * slot;
}

}  // namespace zantle
