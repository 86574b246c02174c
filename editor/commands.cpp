#include "editor/commands.h"

#include "canvas/canvas_changes.h"
#include "canvas/selection.h"
#include "editor/document_store.h"
#include "editor/editor_phrases.h"
#include "editor/image_files.h"

namespace zantle {

bool AskSaveChanges(AppState& state, Shell& shell) {
  if (!state.Dirty) return true;
  const Question question{EditorPhrase::SaveChangesTitle, EditorPhrase::SaveChangesText,
                          /*WithCancel=*/true, Answer::Yes};
  switch (shell.Ask(question)) {
    case Answer::No:
      return true;
    case Answer::Cancel:
      return false;
    case Answer::Yes:
      break;
  }
  // The user asked to keep the work: only a save that wrote the file goes on. A
  // cancelled save dialog or a question cancelled on the way stops the command,
  // and so does a failed write (reported); going on would throw the work away.
  return SavePaint(state, shell) == SaveResult::Saved;
}

bool AskDiscardCanvas(AppState& state, Shell& shell) {
  if (!CanvasChanged(state)) return true;
  Question question{EditorPhrase::DiscardCanvasTitle, EditorPhrase::DiscardCanvasText,
                    /*WithCancel=*/false, Answer::No};
  question.YesText = EditorPhrase::DiscardAndGoOn;
  question.NoText = EditorPhrase::Cancel;
  return shell.Ask(question) == Answer::Yes;
}

bool AskUnsavedWork(AppState& state, Shell& shell) {
  // A floating selection is put down first: what is asked about is the canvas as shown.
  CommitSelection(state, shell);
  return AskDiscardCanvas(state, shell) && AskSaveChanges(state, shell);
}

void CommandNew(AppState& state, Shell& shell) {
  if (!AskUnsavedWork(state, shell)) return;
  NewPaint(state, shell);
}

void CommandOpen(AppState& state, Shell& shell) {
  if (!AskUnsavedWork(state, shell)) return;
  const std::optional<QString> file = shell.ChooseOpenFile();
  if (!file) return;
  LoadPaintFile(state, shell, *file);
}

void CommandSave(AppState& state, Shell& shell) {
  CommitSelection(state, shell);
  SavePaint(state, shell);
}

void CommandSaveAs(AppState& state, Shell& shell) {
  CommitSelection(state, shell);
  // The caption keeps naming the former file when the dialog is cancelled; the
  // document is untitled from then on, so the next Save asks for a name too.
  state.CurrentPath.clear();
  state.AdapterDevice.clear();  // Save As writes a file, also for a card from an adapter
  SavePaint(state, shell);
}

bool CommandExit(AppState& state, Shell& shell) {
  return AskUnsavedWork(state, shell);
}

void DropFiles(AppState& state, Shell& shell, const QStringList& localFiles,
               const std::function<void(const QString&)>& readPicture) {
  if (localFiles.isEmpty()) return;
  if (readPicture && IsPictureFile(localFiles.first())) {
    readPicture(localFiles.first());
    return;
  }
  if (!AskUnsavedWork(state, shell)) return;
  LoadPaintFile(state, shell, localFiles.first());
}

}  // namespace zantle
