// Undo and redo of the canvas by whole-canvas snapshots. The history never touches
// the arrows, the card or Dirty, and is never cleared by New or Open.
#pragma once

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

// Pushes a copy of the canvas and empties the redo side. Past the capacity the
// oldest snapshot is dropped.
void PushUndo(AppState& state, Shell& shell);
// One step back: the canvas goes on the redo side. The caller makes sure
// UndoTop >= 0; on an empty stack nothing happens.
void UndoCanvas(AppState& state, Shell& shell);
// One step forward: the canvas goes on the undo side directly (not through
// PushUndo), so the remaining redo snapshots survive. The caller makes sure
// RedoTop >= 0; on an empty stack nothing happens.
void RedoCanvas(AppState& state, Shell& shell);

}  // namespace zantle
