// Whether the document holds work that ending the program now would lose. The one
// test of "anything unsaved" that the recovery file and its keeper go by.
#pragma once

#include "core/state.h"

namespace zantle {

// True when an arrow slot differs from the card image (a SET that no save has
// written yet), or the canvas holds drawing that no slot has (CanvasChanged: it
// differs from how the last GET, SET, open or new paint left it, or a save that
// found the canvas's picture in a slot). Dirty alone does not count: New and Open keep it set (the
// prompt asks again on exit) while the slots then hold exactly the card's pictures. Reads the state
// only; costs one unpacking of the card's arrows and two comparisons.
bool HasUnsavedWork(const AppState& state);

// True when an arrow slot differs from the pictures packed in the card image at
// its paint save (false when the card holds no paint save).
bool ArrowsDifferFromCard(const AppState& state);

}  // namespace zantle
