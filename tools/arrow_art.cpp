// The default arrows: one upward arrow drawn from its outline equations at any
// size, then turned for the other directions. Codes: 1 outline, a flash code just
// inside it, and the rainbow codes 5-13 in bands from the tail (5) to the tip (13).
#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/transforms.h"
#include "tools/data_files.h"

namespace zantle::tools {

namespace {

// The upward arrow in a 32 x 32 box, (px, py) a point in pixel units: a head of
// 45-degree sides from the tip at (16, 2) down to row 17, and a shaft 12 wide down
// to row 30. Symmetric about x = 16, so pixels x and 31 - x agree.
bool InsideArrow(double px, double py) {
  const double dx = std::abs(px - 16.0);
  if (py >= 2.0 && py <= 17.0) return dx <= py - 2.0;
  if (py > 17.0 && py <= 30.0) return dx <= 6.0;
  return false;
}

// The upward arrow on a side x side grid, each cell sampled at its centre.
std::vector<ColourIndex> DrawUpArrow(int side, ColourIndex ringCode) {
  const double scale = 32.0 / side;
  std::vector<bool> inside(side * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      inside[x + side * y] = InsideArrow((x + 0.5) * scale, (y + 0.5) * scale);
    }
  }
  // Side neighbours only, so that slanted edges stay one pixel thin.
  auto touches = [](int x, int y, auto&& test) {
    return test(x - 1, y) || test(x + 1, y) || test(x, y - 1) || test(x, y + 1);
  };
  auto isOutside = [&](int x, int y) {
    return x < 0 || y < 0 || x >= side || y >= side || !inside[x + side * y];
  };
  std::vector<bool> edge(side * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      edge[x + side * y] = inside[x + side * y] && touches(x, y, isOutside);
    }
  }
  auto isEdge = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < side && y < side && edge[x + side * y];
  };

  std::vector<ColourIndex> codes(side * side, 0);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int i = x + side * y;
      if (!inside[i]) continue;
      if (edge[i]) {
        codes[i] = 1;
      } else if (ringCode != 0 && touches(x, y, isEdge)) {
        codes[i] = ringCode;
      } else {
        // Nine bands over rows 2-30 of the 32 grid, the tip in band 0.
        const double py = (y + 0.5) * 32.0 / side;
        const int band = std::clamp(static_cast<int>((py - 2.0) * 9.0 / 28.0), 0, 8);
        codes[i] = static_cast<ColourIndex>(13 - band);
      }
    }
  }
  return codes;
}

// Slot picture from the upward arrow: `turns` quarter turns anticlockwise, as
// the canvas turns left.
Picture Turn(const std::vector<ColourIndex>& up, int turns) {
  Picture out{};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) out[PixelIndex(x, y)] = up[x + kSide * y];
  }
  for (int t = 0; t < turns; ++t) out = TurnedLeft(out);
  return out;
}

}  // namespace

std::array<Picture, kSlots> MakeDefaultArrows() {
  // Quarter turns for "←", "↓", "↑", "→".
  constexpr int kTurns[4] = {1, 2, 0, 3};
  std::array<Picture, kSlots> arrows{};
  for (int player = 0; player < 2; ++player) {
    // 1P glints briefly on each beat (code 4), 2P for most of it (code 2).
    const auto up = DrawUpArrow(kSide, player == 0 ? 4 : 2);
    for (int d = 0; d < 4; ++d) arrows[4 * player + d] = Turn(up, kTurns[d]);
  }
  return arrows;
}

std::array<ColourIndex, 16 * 16> MakeIconPicture() {
  const auto up = DrawUpArrow(16, 0);
  std::array<ColourIndex, 16 * 16> icon{};
  std::copy(up.begin(), up.end(), icon.begin());
  return icon;
}

}  // namespace zantle::tools
