// Undo and redo of the canvas by whole-canvas snapshots. The history never touches
// the arrows, the card or Dirty, and is never cleared by New or Open.
#pragma once

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

// Pushes a copy of the canvas and empties the redo side. Past the capacity the
// oldest snapshot is dropped. A selection is committed first (a floating one as
// its own step, CommitSelection), since the change that follows is not its own.
void PushUndo(AppState& state, Shell& shell);
// Pushes `picture` as the canvas before a change that has already been made (a
// committed selection move), and empties the redo side like PushUndo.
void PushUndoOf(AppState& state, Shell& shell, const Snapshot& picture);
// Takes back the snapshot that the press of the gesture now being cancelled
// pushed, and gives the redo side back what that press emptied
// (RedoBeforeGesture): the history is as before the press. The canvas is left
// alone; the caller puts it back.
void DropGestureUndo(AppState& state, Shell& shell);
// One step back: the canvas goes on the redo side. A selection is committed first. The caller makes
// sure UndoTop >= 0; on an empty stack nothing happens.
void UndoCanvas(AppState& state, Shell& shell);
// One step forward (a selection is committed first): the canvas goes on the undo side directly (not
// through PushUndo), so the remaining redo snapshots survive. The caller makes sure RedoTop >= 0;
// on an empty stack nothing happens.
void RedoCanvas(AppState& state, Shell& shell);

}  // namespace zantle
