/*
 * Tests the card image routines: the save signature, FindPaintSave's search of directory frames,
 * and the arrow codec. FindPaintSave looks only at frames 1 to 15, needs the frame's full 32-bit
 * state to mark a save's first block in use, and compares the exact name at byte 12. It returns
 * the highest matching frame, or -1 if none match. DecodeArrows unpacks a block's 4096 arrow bytes
 * into per-slot Pictures and EncodeArrows packs them back. Both are checked for nibble order,
 * byte-exact round trips, touching only their block's arrow bytes, and leaving blocks -1, 0 and 16
 * alone.
 */
#include "core/card_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "tests/support/fixtures.h"

namespace zantle {
namespace {

using testing::MakeCard;
using testing::PutSignature;

TEST(PaintSignatureTest, SpellsTheSaveName) {
  const Signature sig = kPaintSignature;
  // The signature must equal these bytes exactly over kSignatureSize bytes, with no terminator
  // compared.
  EXPECT_EQ(0, std::memcmp(sig.data(), "SLPM-86252paint", kSignatureSize));
}

struct FindCase {
  const char* name;
  void (*prepare)(CardBytes&);
  int expected;
};

// Copies a name to byte 12 of the frame, leaving its state bytes as MakeCard built them.
void NameAt(CardBytes& card, int frame, const char* name) {
  std::memcpy(card.data() + kFrameSize * frame + 12, name, kSignatureSize);
}

// The save name in frame f under allocation state `state` (bytes 0-3, little-endian).
void NamedWithState(CardBytes& card, int frame, std::uint32_t state) {
  PutSignature(card, frame);
  // Writes the state little-endian, so 0x01000051 becomes bytes 0x51, 0x00, 0x00, 0x01. That case
  // must not match, which shows all four bytes are compared.
  for (int i = 0; i < 4; ++i) card[kFrameSize * frame + i] = std::uint8_t(state >> (8 * i));
}

// Lambdas that prepare two frames join both calls with the comma operator, so both run. In "live
// under a later link frame", a higher frame holding the name with state 0x53 must not hide the
// live first block at frame 4.
const FindCase kFindCases[] = {
    {"none", [](CardBytes&) {}, -1},
    {"frame1", [](CardBytes& c) { PutSignature(c, 1); }, 1},
    {"frame15", [](CardBytes& c) { PutSignature(c, 15); }, 15},
    {"highest of 3 and 7", [](CardBytes& c) { PutSignature(c, 7), PutSignature(c, 3); }, 7},
    {"frame0 ignored", [](CardBytes& c) { PutSignature(c, 0); }, -1},
    {"lower case", [](CardBytes& c) { NameAt(c, 4, "slpm-86252paint"); }, -1},
    {"upper case id", [](CardBytes& c) { NameAt(c, 4, "SLPM-86252PAINT"); }, -1},
    // Frame 16 lies past the directory: a name there is not a save.
    {"frame16 ignored", [](CardBytes& c) { PutSignature(c, 16); }, -1},
    // Only a save's first block in use is its entry, whatever name the others keep.
    {"deleted", [](CardBytes& c) { NamedWithState(c, 5, 0xA1); }, -1},
    {"live then deleted", [](CardBytes& c) { PutSignature(c, 3), NamedWithState(c, 7, 0xA1); }, 3},
    {"middle frame", [](CardBytes& c) { NamedWithState(c, 5, 0x52); }, -1},
    {"last frame", [](CardBytes& c) { NamedWithState(c, 5, 0x53); }, -1},
    {"deleted middle and last",
     [](CardBytes& c) { NamedWithState(c, 5, 0xA2), NamedWithState(c, 6, 0xA3); }, -1},
    {"free", [](CardBytes& c) { NamedWithState(c, 5, 0xA0); }, -1},
    {"unformatted", [](CardBytes& c) { NamedWithState(c, 5, 0x00); }, -1},
    {"first with high bytes set", [](CardBytes& c) { NamedWithState(c, 5, 0x01000051); }, -1},
    {"live under a later link frame",
     [](CardBytes& c) { PutSignature(c, 4), NamedWithState(c, 9, 0x53); }, 4},
};

class FindPaintSaveTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindPaintSaveTest, FindsTheHighestMatchingFrame) {
  auto card = std::make_unique<CardBytes>(MakeCard(0, 3));
  GetParam().prepare(*card);
  EXPECT_EQ(GetParam().expected, FindPaintSave(*card, kPaintSignature));
}

INSTANTIATE_TEST_SUITE_P(Cards, FindPaintSaveTest, ::testing::ValuesIn(kFindCases),
                         [](const auto& info) {
                           // gtest parameter names may hold only letters, digits and underscores.
                           // Every other character becomes '_', so "highest of 3 and 7" turns into
                           // "highest_of_3_and_7".
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

TEST(FindPaintSaveTest, AnySingleByteDifferenceDoesNotMatch) {
  auto card = std::make_unique<CardBytes>(MakeCard(5, 4));
  for (int j = 0; j < kSignatureSize; ++j) {
    std::uint8_t& byte = (*card)[kFrameSize * 5 + 12 + j];
    // Each name byte of frame 5 in turn has its lowest bit flipped, is checked, then restored. The
    // unchanged card must match at frame 5 once the loop ends.
    byte ^= 0x01;
    EXPECT_EQ(-1, FindPaintSave(*card, kPaintSignature)) << "byte " << j;
    byte ^= 0x01;
  }
  EXPECT_EQ(5, FindPaintSave(*card, kPaintSignature));
}

TEST(ArrowCodecTest, LowNibbleIsTheLeftPixel) {
  CardBytes card{};
  // Byte 0xA5 must give pixel 0 the low nibble 5 and pixel 1 the high nibble 10. In slot 2, offset
  // 17 carries pixels (2,1) and (3,1), so a row takes 16 bytes, and 0x3E gives them 14 and 3.
  card[ArrowOffset(1, 0)] = 0xA5;
  card[ArrowOffset(1, 2) + 17] = 0x3E;
  std::array<Picture, kSlots> arrows{};
  DecodeArrows(card, 1, arrows);
  EXPECT_EQ(5, arrows[0][PixelIndex(0, 0)]);
  EXPECT_EQ(10, arrows[0][PixelIndex(1, 0)]);
  EXPECT_EQ(14, arrows[2][PixelIndex(2, 1)]);
  EXPECT_EQ(3, arrows[2][PixelIndex(3, 1)]);
}

// Unpacking and packing again gives the card back byte for byte, codes 14 and 15
// included, wherever the save sits.
class ArrowRoundTripTest : public ::testing::TestWithParam<int> {};

TEST_P(ArrowRoundTripTest, IsByteIdentical) {
  const int block = GetParam();
  const auto original = std::make_unique<CardBytes>(MakeCard(block, 7 + block));
  auto card = std::make_unique<CardBytes>(*original);
  std::array<Picture, kSlots> arrows{};
  DecodeArrows(*card, block, arrows);

  bool saw14 = false, saw15 = false;
  for (const Picture& p : arrows) {
    for (ColourIndex c : p) saw14 |= c == 14, saw15 |= c == 15;
  }
  // Codes 14 and 15 must appear in the decoded pictures, so the round trip covers them.
  ASSERT_TRUE(saw14 && saw15) << "the fixture should hold codes 14 and 15";

  // Pack over a scrambled copy of the arrow bytes so that every byte must be written.
  std::memset(card->data() + ArrowOffset(block, 0), 0x77, 4096);
  EncodeArrows(arrows, block, *card);
  EXPECT_TRUE(*card == *original);
}

// The blocks include 1 and 15, the first and last that FindPaintSave accepts.
INSTANTIATE_TEST_SUITE_P(Blocks, ArrowRoundTripTest, ::testing::Values(1, 7, 9, 15));

TEST(ArrowCodecTest, EncodeWritesOnlyTheArrowBytesOfItsBlock) {
  const int block = 15;
  const auto original = std::make_unique<CardBytes>(MakeCard(block, 11));
  auto card = std::make_unique<CardBytes>(*original);
  std::array<Picture, kSlots> arrows{};  // all code 0: every arrow byte becomes 0
  EncodeArrows(arrows, block, *card);
  const int first = ArrowOffset(block, 0);
  // For block 15 the arrow bytes run from 123392 to 127487, which is 4096 bytes. Every one of them
  // must become 0, and every other byte of the card must keep its value.
  ASSERT_EQ(123392, first);
  for (int i = 0; i < kCardSize; ++i) {
    const bool arrowByte = i >= first && i <= 127487;
    if (arrowByte) {
      ASSERT_EQ(0, (*card)[i]) << "offset " << i;
    } else {
      ASSERT_EQ((*original)[i], (*card)[i]) << "offset " << i;
    }
  }
}

TEST(ArrowCodecTest, BlocksOutsideTheSavesAreLeftAlone) {
  const auto original = std::make_unique<CardBytes>(MakeCard(2, 5));
  // Blocks -1, 0 and 16 lie outside 1 to 15. Encode must change no card byte, and decode must not
  // write to the pictures, so the 9 in slot 0 survives.
  for (int block : {-1, 0, 16}) {
    auto card = std::make_unique<CardBytes>(*original);
    std::array<Picture, kSlots> arrows{};
    arrows[0][0] = 9;
    EncodeArrows(arrows, block, *card);
    EXPECT_TRUE(*card == *original) << "block " << block;
    DecodeArrows(*card, block, arrows);
    EXPECT_EQ(9, arrows[0][0]) << "block " << block;
  }
}

}  // namespace
}  // namespace zantle
