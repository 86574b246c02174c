// The card's directory: directory frames 1-15 of block 0 (frame f describes block
// f; their allocation states are in core/card_image.h), the title frame of each
// save's first block, and putting a one-block save into a block. Everything that
// lists a card's saves or adds the paint save to a card goes through here. An
// unformatted frame (state 0x00) is neither free nor in use: nothing is written
// over it.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/card_image.h"

namespace zantle {

struct DirectoryEntry {
  int Block = 0;            // 1-15; directory frame f describes block f
  std::uint32_t State = 0;  // allocation state, bytes 0-3 of the frame, little-endian
  QString Name;             // bytes 10-29 up to the first zero; '?' for bytes outside ASCII
  QString Title;            // the save title of a first block, empty otherwise
};

using DirectoryFrame = std::array<std::uint8_t, kFrameSize>;

// All fifteen entries, block 1 first. A free frame has no name and no title.
std::vector<DirectoryEntry> ReadDirectory(const CardBytes& card);

// The saves in use: the entries of the first blocks (state 0x51), block order.
std::vector<DirectoryEntry> SavesOnCard(const CardBytes& card);

// How many blocks saves in use take (states 0x51-0x53).
int BlocksInUse(const CardBytes& card);

// The first block whose directory frame says free (0xA0), or -1.
int FindFreeBlock(const CardBytes& card);

// A block of a deleted save (0xA1-0xA3), the only kind left to put a save into
// when no block is free: the first block of a deleted one-block save when there
// is one, else the first deleted block. -1 when the card has none.
int FindDeletedBlock(const CardBytes& card);

// The deleted save that `block` belongs to: the entry of the deleted first block
// whose chain of next blocks reaches it, else the block's own entry.
DirectoryEntry DeletedSaveAt(const CardBytes& card, int block);

// The title of the save whose first block is `block`: bytes 4-67 of the block's
// first frame, Shift-JIS up to the first zero byte, blanks trimmed. Empty when
// the frame does not begin with "SC".
QString SaveTitle(const CardBytes& card, int block);

// How a save is named to the user: its title, else its name.
QString SaveLabel(const DirectoryEntry& save);

// The directory frame of a new paint save: state 0x51, size 0x2000, no next
// block, the name "BI" + "SLPM-86252paint", zero padding, the check byte.
DirectoryFrame NewPaintSaveFrame();

// Puts a one-block save into `block` (1-15) of `card`: `frame` becomes its
// directory frame, made that of a save in use (state 0x51, size 0x2000, no next
// block, check byte recomputed; its name and other bytes as given), and `data`
// (8192 bytes) the block. No other byte of the card changes.
void PutOneBlockSave(CardBytes& card, int block, const DirectoryFrame& frame,
                     const std::uint8_t* data);

// Copies the paint save at `fromBlock` of `from` (its directory frame and its
// block) into `block` of `card`, as PutOneBlockSave does.
void CopyPaintSave(const CardBytes& from, int fromBlock, CardBytes& card, int block);

}  // namespace zantle
