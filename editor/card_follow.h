// The open card file followed while another program (the game's own paint mode in
// an emulator) changes it: a document with no unsaved slot changes reads it again,
// one with unsaved changes leaves it to the save, which merges slot by slot.
#pragma once

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

enum class CardFollowed {
  Nothing,     // no file, or the file holds what the document last read or wrote
  ReadAgain,   // the slots show the file's arrows; the canvas and its history stay
  LeftToSave,  // unsaved slot changes, or a file that cannot be read in place
               // while the canvas holds drawing no slot has: the next save merges
               // (or asks)
  Reopened,    // read as Open reads it (no paint save, unreadable): reported there
  Gone,        // deleted or moved away: the next save asks where
};

// Looks at the document's own file (CurrentPath) once. Says in the status bar what
// happened, except where Open reports it.
CardFollowed FollowCardFile(AppState& state, Shell& shell);

}  // namespace zantle
