// The document commands of the File menu, the unsaved-changes prompt and dropped
// files. Each runs to its end on the user-interface thread.
#pragma once

#include <QStringList>
#include <functional>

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

// Files dropped on the window; only the first of the list counts. A picture file
// (IsPictureFile: told by its first bytes, not its name) goes to `readPicture`,
// which takes it into the canvas: the document stays, so nothing is asked. Any
// other file is opened as a card, after the unsaved-changes prompt.
void DropFiles(AppState& state, Shell& shell, const QStringList& localFiles,
               const std::function<void(const QString&)>& readPicture = {});

}  // namespace zantle
