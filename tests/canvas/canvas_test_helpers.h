// Helpers shared by the canvas tests: expected surfaces, random pictures and
// readable differences.
#pragma once

#include <array>
#include <cstdio>
#include <random>
#include <string>

#include "canvas/colour_table.h"
#include "core/state.h"
#include "tests/support/fixtures.h"

namespace zantle::testing {

using Pixels = std::array<Rgb, kPixels>;

// The surface that mirrors `picture` outside a drag.
inline Pixels Mirror(const Picture& picture) {
  Pixels pixels{};
  for (int i = 0; i < kPixels; ++i) pixels[i] = DisplayColour(picture[i]);
  return pixels;
}

// Codes 0 to codes - 1 at random.
inline Picture RandomPicture(std::mt19937& rng, int codes) {
  Picture p{};
  std::uniform_int_distribution<int> code(0, codes - 1);
  for (auto& c : p) c = static_cast<ColourIndex>(code(rng));
  return p;
}

// Empty when equal; otherwise the first differing pixel.
inline std::string PixelsDiff(const Pixels& got, const Pixels& want) {
  for (int i = 0; i < kPixels; ++i) {
    if (got[i] != want[i]) {
      char text[96];
      std::snprintf(text, sizeof text, "(%d, %d): got #%06X, want #%06X", i % kSide, i / kSide,
                    got[i], want[i]);
      return text;
    }
  }
  return {};
}

inline std::string Text(const Picture& picture) {
  return PictureToText(picture).toStdString();
}

}  // namespace zantle::testing
