// The rainbow brush: a freehand or line stroke whose cells take the rainbow codes
// 5-13 in the order they are painted, one step per cell, so that the game's flowing
// rainbow runs along the stroke in the direction it was drawn.
#pragma once

#include "core/state.h"

namespace zantle {

inline constexpr ColourIndex kFirstRainbowCode = 5;
inline constexpr ColourIndex kLastRainbowCode = 13;

constexpr bool IsRainbowCode(int code) {
  return code >= kFirstRainbowCode && code <= kLastRainbowCode;
}

// Starts the rainbow of a stroke pressed with `button`: the left button counts up
// (5, 6, ..., 13, 5, ...) from the left pen's code when that is a rainbow code, else
// from 5; any other button counts down (13, 12, ..., 5, 13, ...) from the right pen's
// code when that is a rainbow code, else from 13. Sets RainbowNext and RainbowStep.
void StartRainbow(AppState& state, unsigned button);
// The code of the stroke's next cell; RainbowNext moves one step on, 13 wrapping to
// 5 and 5 to 13.
ColourIndex TakeRainbowCode(AppState& state);

}  // namespace zantle
