/*
 * Gives the colour of a pixel code at one preview frame from the state's two palette tables.
 */
#include "preview/preview_colour.h"

namespace zantle {

int FlashLimit(int phase) {
  return 3 - phase;
}

PlatformColour PreviewColour(const AppState& state, int frame, int code) {
  const auto& preview = state.PreviewTable;
  if (code == 0) return preview[0];
  if (code == 1) return frame < 50 ? preview[2] : preview[3];
  // Codes 2-4 flash: at frame 1, FlashLimit is 2, so codes 2 and 3 take entry 4 and code 4 takes
  // entry 1.
  if (code >= 2 && code <= 4) {
    // C++ % truncates like the frame arithmetic of the animation.
    return frame < 50 && FlashLimit(frame % 4) > code - 2 ? preview[4] : preview[1];
  }
  if (code >= 5 && code <= 13) {
    if (frame >= 0 && frame <= 47) return state.RainbowTable[frame + 13 - code];
    if (frame == 50) return preview[code];
    if (frame == 51) return preview[code + 9];
    return 0;
  }
  return 0;
}

}  // namespace zantle
