// The card's directory as info lists it: directory frames 1-15 of block 0 and the
// title frame of each save's first block.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "core/card_image.h"

namespace zantle::cli {

struct DirectoryEntry {
  int Block = 0;            // 1-15; directory frame f describes block f
  std::uint32_t State = 0;  // allocation state, bytes 0-3 of the frame, little-endian
  QString Name;             // bytes 10-29 up to the first zero; '?' for bytes outside ASCII
  QString Title;            // the save title of a first block, empty otherwise
};

// All fifteen entries, block 1 first. A free frame has no name and no title.
std::vector<DirectoryEntry> ReadDirectory(const CardBytes& card);

// "使用中(先頭) / in use (first)" and so on; unknown states in hexadecimal.
QString StateWord(std::uint32_t state);

// The title of the save whose first block is `block`: bytes 4-67 of the block's
// first frame, Shift-JIS up to the first zero byte, blanks trimmed. Empty when
// the frame does not begin with "SC".
QString SaveTitle(const CardBytes& card, int block);

}  // namespace zantle::cli
