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

// Allocation states of a directory frame (its bytes 0-3, little-endian). A save's
// first block is the only frame that is its entry; a deleted save keeps its name
// and its bytes (a card manager can restore it), and the middle and last frames
// may still hold a name left from an earlier save. Some emulators leave unused
// frames all zero: such a frame is unformatted, neither free nor in use.
inline constexpr std::uint32_t kStateUnformatted = 0x00;
inline constexpr std::uint32_t kStateFirst = 0x51;
inline constexpr std::uint32_t kStateMiddle = 0x52;
inline constexpr std::uint32_t kStateLast = 0x53;
inline constexpr std::uint32_t kStateFree = 0xA0;
inline constexpr std::uint32_t kStateDeletedFirst = 0xA1;
inline constexpr std::uint32_t kStateDeletedMiddle = 0xA2;
inline constexpr std::uint32_t kStateDeletedLast = 0xA3;

// The allocation state of directory frame `frame` (0-15).
std::uint32_t FrameState(const CardBytes& card, int frame);

// The block (1-15) whose directory frame is in use as the first block of a save
// (state 0x51) and carries the signature at offsets 12-26; the highest such frame
// wins. -1 when none does. Frame 0 is never examined; a deleted save and a middle
// or last frame are never the paint save, whatever name they carry.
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
