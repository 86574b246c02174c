// Preview test fixtures: palette tables filled by the test itself (every entry a
// different colour, red and blue unequal so a swapped conversion shows) and eight
// arrows that hold every code 0-15, each arrow in a different pattern.
#pragma once

#include "core/state.h"

namespace zantle::testing {

// Platform colour (red in the low byte) -> #RRGGBB, written out independently of
// the code under test.
constexpr Rgb RgbOf(PlatformColour c) {
  const auto u = static_cast<std::uint32_t>(c);
  return ((u & 0xFF) << 16) | (u & 0xFF00) | ((u >> 16) & 0xFF);
}

inline void FillPreviewTables(AppState& state) {
  for (int i = 0; i < kRainbowEntries; ++i) state.RainbowTable[i] = 0x800011 | ((i + 1) << 8);
  for (int j = 0; j < kPreviewEntries; ++j) state.PreviewTable[j] = 0x05C022 + j;
}

inline ColourIndex FixtureCode(int arrow, int x, int y) {
  return static_cast<ColourIndex>((x + 3 * y + 5 * arrow) % 16);
}

inline void FillFixtureArrows(AppState& state) {
  for (int a = 0; a < kSlots; ++a)
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) state.Arrows[a][PixelIndex(x, y)] = FixtureCode(a, x, y);
}

}  // namespace zantle::testing
