// The document commands of the File menu, the unsaved-changes prompt and dropped
// files. Each runs to its end on the user-interface thread.
#pragma once

#include <QStringList>
#include <functional>

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

// True: go on. With Dirty set asks "保存確認" (Yes/No/Cancel, Yes the default, so
// that Enter keeps the work); Yes goes on only once the save wrote the file: a
// cancelled save dialog or a failed write (reported by the save) stops, so that
// no change is lost.
bool AskSaveChanges(AppState& state, Shell& shell);

// True: go on. While the canvas holds drawing that no arrow slot has
// (CanvasChanged), asks "描画の確認" whether to discard it; the default is to
// cancel, and only the discard answer goes on. Changes nothing itself.
bool AskDiscardCanvas(AppState& state, Shell& shell);

// Before a command drops the document or the canvas (New, Open, a drop, Exit and
// every way of closing the window): the canvas question, then the save prompt.
// Each asks at most once; a stop from either stops the command.
bool AskUnsavedWork(AppState& state, Shell& shell);

void CommandNew(AppState& state, Shell& shell);
void CommandOpen(AppState& state, Shell& shell);
void CommandSave(AppState& state, Shell& shell);
void CommandSaveAs(AppState& state, Shell& shell);
// True when the program may end (both questions said go on).
bool CommandExit(AppState& state, Shell& shell);

// Files dropped on the window; only the first of the list counts. A picture file
// (IsPictureFile: told by its first bytes, not its name) goes to `readPicture`,
// which takes it into the canvas: the document stays, so nothing is asked. Any
// other file is opened as a card, after the questions about unsaved work.
void DropFiles(AppState& state, Shell& shell, const QStringList& localFiles,
               const std::function<void(const QString&)>& readPicture = {});

}  // namespace zantle
