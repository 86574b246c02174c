// The committed data files are the generator's output, and they are what the
// program relies on.
#include "tools/data_files.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/card_image.h"
#include "preview/palette_file.h"
#include "preview/platform_colour.h"
#include "tests/support/fixtures.h"
#include "wording/wording.h"

namespace zantle {
namespace {

using testing::ReadAll;
using testing::SourceDir;

QString Committed(const QString& name) {
  return SourceDir() + "/data/" + name;
}

TEST(DataFilesTest, CommittedFilesAreTheGeneratorsOutput) {
  EXPECT_TRUE(ReadAll(Committed("emptymc.dat")) == tools::MakeEmptyCard());
  EXPECT_EQ(ReadAll(Committed("palette1.dat")), tools::MakeRainbowPalette());
  EXPECT_EQ(ReadAll(Committed("palette2.dat")), tools::MakePreviewPalette());
}

TEST(DataFilesTest, TemplateHoldsThePaintSaveInBlockOneOnly) {
  const QByteArray bytes = ReadAll(Committed("emptymc.dat"));
  ASSERT_GE(bytes.size(), kTemplateMinSize);
  ASSERT_LE(bytes.size(), kCardSize);
  auto card = std::make_unique<CardBytes>();
  std::copy(bytes.begin(), bytes.end(), card->begin());
  EXPECT_EQ(1, FindPaintSave(*card, kPaintSignature));
  // Header and directory frames carry a valid check byte.
  for (int f : {0, 1, 2, 15, 16, 35, 63}) {
    std::uint8_t x = 0;
    for (int i = 0; i < kFrameSize; ++i) x ^= (*card)[kFrameSize * f + i];
    EXPECT_EQ(0, x) << "frame " << f;
  }
}

TEST(DataFilesTest, DefaultArrowsUseEditorCodesAndTurnWithTheirSlot) {
  const auto arrows = tools::MakeDefaultArrows();
  for (int slot = 0; slot < kSlots; ++slot) {
    bool seen[14] = {};
    for (ColourIndex c : arrows[slot]) {
      ASSERT_LT(c, 14) << "slot " << slot;
      seen[c] = true;
    }
    for (int c : {0, 1, 5, 13}) EXPECT_TRUE(seen[c]) << "slot " << slot << " code " << c;
  }
  // Slots 0-3 are 1P, 4-7 2P, each "←", "↓", "↑", "→": "↑" turned half way round
  // is "↓", a quarter turn anticlockwise gives "←". The two players' arrows
  // glint in different codes, so 2P is not a copy of 1P.
  for (const int first : {0, 4}) {
    SCOPED_TRACE(first == 0 ? "1P" : "2P");
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const ColourIndex up = arrows[first + 2][PixelIndex(x, y)];
        ASSERT_EQ(up, arrows[first + 1][PixelIndex(31 - x, 31 - y)]);
        ASSERT_EQ(up, arrows[first + 0][PixelIndex(y, 31 - x)]);
        ASSERT_EQ(up, arrows[first + 3][PixelIndex(31 - y, x)]);
      }
    }
  }
  for (int d = 0; d < 4; ++d) EXPECT_FALSE(arrows[d] == arrows[4 + d]) << "direction " << d;
}

TEST(DataFilesTest, PalettesLoadAndTheRainbowLoops) {
  testing::DataDir data;
  auto state = testing::MakeState();
  state->AppDir = data.Path();
  Words error;
  ASSERT_TRUE(LoadPalettes(*state, &error)) << Word(error).toStdString();
  for (int k = 48; k < kRainbowEntries; ++k) {
    EXPECT_EQ(state->RainbowTable[k - 48], state->RainbowTable[k]) << "entry " << k;
  }
  EXPECT_EQ(kTransparentGreen, PlatformToRgb(state->PreviewTable[0]));
  EXPECT_EQ(0xFFFFFFu, PlatformToRgb(state->PreviewTable[4]));
}

}  // namespace
}  // namespace zantle
