// The card's directory: which block a new save may take, and which deleted save a
// block belongs to.
#include "core/card_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "tests/support/fixtures.h"

namespace zantle {
namespace {

// Frames 1-15 from a row of letters: 'u' first block in use, 'm' middle, 'l' last,
// 'f' free, 'D' deleted first, 'M' deleted middle, 'L' deleted last, '0' all zero.
// A save's blocks follow each other; its frames link each to the next.
CardBytes Directory(const char* frames) {
  CardBytes card = testing::MakeMcCard(0, 5);
  for (int f = 1; f <= 15; ++f) {
    std::uint8_t* frame = card.data() + kFrameSize * f;
    std::fill_n(frame, kFrameSize, 0);
    const char c = frames[f - 1];
    const std::uint8_t states[] = {0x51, 0x52, 0x53, 0xA0, 0xA1, 0xA2, 0xA3, 0x00};
    frame[0] = states[std::string_view("umlfDML0").find(c)];
    const char next = f < 15 ? frames[f] : 'f';
    const bool linked = (c == 'u' || c == 'm' || c == 'D' || c == 'M') &&
                        (next == 'm' || next == 'l' || next == 'M' || next == 'L');
    frame[8] = linked ? std::uint8_t(f) : 0xFF;  // the next block minus 1
    frame[9] = linked ? 0 : 0xFF;
    frame[10] = std::uint8_t('A' + f);
  }
  return card;
}

TEST(CardDirectory, FreeAndDeletedBlocksAndTheSaveADeletedBlockBelongsTo) {
  const struct {
    const char* frames;
    int free, deleted, deletedSave, inUse;
  } cases[] = {
      {"uml0fffffffffff", 5, -1, -1, 3},
      {"0uDMLfuuuuuuuuu", 6, 3, 3, 10},
      {"uuDMLuuDuuuuuuu", -1, 8, 8, 11},  // a one-block deleted save comes first
      {"uuDMLuuuuuuuuuu", -1, 3, 3, 12},
      {"uuuMLuuuuuuuuuu", -1, 4, 4, 13},  // no deleted first block: the block's own entry
      {"uuuuuuuuuuuuuu0", -1, -1, -1, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frames);
    const CardBytes card = Directory(c.frames);
    EXPECT_EQ(FindFreeBlock(card), c.free);
    EXPECT_EQ(FindDeletedBlock(card), c.deleted);
    if (c.deleted != -1) EXPECT_EQ(DeletedSaveAt(card, c.deleted).Block, c.deletedSave);
    EXPECT_EQ(BlocksInUse(card), c.inUse);
  }
  // The last block of a deleted chain is named by the chain's first.
  EXPECT_EQ(DeletedSaveAt(Directory("uuDMLuuuuuuuuuu"), 5).Block, 3);
}

TEST(CardDirectory, AOneBlockSaveTakesItsFrameAsASaveInUseAndChangesNothingElse) {
  const CardBytes before = Directory("uffffffffffffff");
  CardBytes card = before;
  DirectoryFrame frame{};
  frame.fill(0x77);  // whatever state, size and link it came with
  std::vector<std::uint8_t> data(kBlockSize, 0x3C);
  PutOneBlockSave(card, 2, frame, data.data());

  const std::uint8_t* f = card.data() + kFrameSize * 2;
  const std::uint8_t head[] = {0x51, 0, 0, 0, 0, 0x20, 0, 0, 0xFF, 0xFF};
  EXPECT_TRUE(std::equal(std::begin(head), std::end(head), f));
  EXPECT_TRUE(std::all_of(f + 10, f + 127, [](std::uint8_t b) { return b == 0x77; }));
  std::uint8_t check = 0;
  for (int i = 0; i < 127; ++i) check ^= f[i];
  EXPECT_EQ(f[127], check);
  for (int i = 0; i < kCardSize; ++i) {
    const bool inFrame = i >= kFrameSize * 2 && i < kFrameSize * 3;
    const bool inBlock = i >= kBlockSize * 2 && i < kBlockSize * 3;
    if (inBlock) ASSERT_EQ(card[i], 0x3C) << i;
    if (!inFrame && !inBlock) ASSERT_EQ(card[i], before[i]) << i;
  }
}

}  // namespace
}  // namespace zantle
