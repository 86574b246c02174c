/*
 * StartRainbow sets a stroke's direction and first code in AppState; each painted cell then takes
 * TakeRainbowCode.
 */
#include "canvas/rainbow_brush.h"

namespace zantle {

void StartRainbow(AppState& state, unsigned button) {
  const bool up = (button & kLeftButton) != 0;
  const ColourIndex pen = state.PenColours[up ? 0 : 1];
  state.RainbowStep = up ? 1 : -1;
  state.RainbowNext = IsRainbowCode(pen) ? pen : (up ? kFirstRainbowCode : kLastRainbowCode);
}

ColourIndex TakeRainbowCode(AppState& state) {
  constexpr int kSteps = kLastRainbowCode - kFirstRainbowCode + 1;
  const ColourIndex code = state.RainbowNext;
  // Adding kSteps keeps the operand non-negative before %: counting down from 5 gives (0 - 1 + 9)
  // % 9 = 8, so 13 follows.
  const int next = (code - kFirstRainbowCode + state.RainbowStep + kSteps) % kSteps;
  state.RainbowNext = static_cast<ColourIndex>(kFirstRainbowCode + next);
  return code;
}

}  // namespace zantle
