// The document commands of the File menu, the unsaved-changes prompt and dropped
// files. Each runs to its end on the user-interface thread.
#pragma once

#include <QStringList>

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

// True: go on. With Dirty set asks "保存確認" (Yes/No/Cancel, No the default);
// Yes saves first and goes on even when the save dialog was cancelled, but stops
// when the write failed (reported by the save), so that no change is lost.
bool AskSaveChanges(AppState& state, Shell& shell);

void CommandNew(AppState& state, Shell& shell);
void CommandOpen(AppState& state, Shell& shell);
void CommandSave(AppState& state, Shell& shell);
void CommandSaveAs(AppState& state, Shell& shell);
// True when the program may end (the prompt said go on).
bool CommandExit(AppState& state, Shell& shell);

// Files dropped on the window: asks about unsaved changes first, then loads the
// first local file. Other files of the list are ignored.
void DropFiles(AppState& state, Shell& shell, const QStringList& localFiles);

}  // namespace zantle
