// Undo and redo of the canvas by whole-canvas snapshots. The history never touches
// the arrows, the card or Dirty, and is never cleared by New or Open.
#pragma once

#include "document/shell.h"
#include "document/state.h"

namespace zantle {

// Pushes a copy of the canvas and empties the redo side. Past the capacity the
// oldest snapshot is dropped.
void PushUndo(AppState& state, Shell& shell);
// One step back; the caller makes sure UndoTop >= 0.
void UndoCanvas(AppState& state, Shell& shell);
// One step forward; the caller makes sure RedoTop >= 0.
void RedoCanvas(AppState& state, Shell& shell);

}  // namespace zantle
