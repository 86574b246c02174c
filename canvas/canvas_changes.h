// Whether the canvas holds drawing that no arrow slot has. The canvas counts as
// changed while it differs from the picture it held right after the last GET, SET,
// load or new paint; undoing back to that picture makes it unchanged again.
#pragma once

#include "core/state.h"

namespace zantle {

// Takes the canvas as it stands as the unchanged picture. Called right after a GET,
// a SET, a load and a new paint; nothing else moves the mark.
void MarkCanvasUnchanged(AppState& state);

// True while the canvas differs from the picture of the last MarkCanvasUnchanged.
// Reads the state only.
bool CanvasChanged(const AppState& state);

}  // namespace zantle
