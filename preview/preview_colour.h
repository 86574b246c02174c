// The animation model of the preview: the colour of a code at a preview frame,
// from the two palette tables of the state.
#pragma once

#include "core/state.h"

namespace zantle {

// 3 - phase.
int FlashLimit(int phase);
// The colour of `code` at preview `frame` (0-47 animation, 50 and 51 fixed); 0 for
// codes and frames outside the model.
PlatformColour PreviewColour(const AppState& state, int frame, int code);

}  // namespace zantle
