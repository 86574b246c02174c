#include "editor/commands.h"

#include "editor/document_store.h"
#include "editor/image_files.h"

namespace zantle {

bool AskSaveChanges(AppState& state, Shell& shell) {
  if (!state.Dirty) return true;
  const Question question{QStringLiteral("保存確認"),
                          QStringLiteral("ペイントは変更されています。保存しますか？"),
                          /*WithCancel=*/true, Answer::No};
  switch (shell.Ask(question)) {
    case Answer::No:
      return true;
    case Answer::Cancel:
      return false;
    case Answer::Yes:
      break;
  }
  // A cancelled save dialog goes on without saving. A write that failed has been
  // reported; going on would throw the changes away.
  return SavePaint(state, shell) != SaveResult::Failed;
}

void CommandNew(AppState& state, Shell& shell) {
  if (!AskSaveChanges(state, shell)) return;
  NewPaint(state, shell);
}

void CommandOpen(AppState& state, Shell& shell) {
  if (!AskSaveChanges(state, shell)) return;
  const std::optional<QString> file = shell.ChooseOpenFile();
  if (!file) return;
  LoadPaintFile(state, shell, *file);
}

void CommandSave(AppState& state, Shell& shell) {
  SavePaint(state, shell);
}

void CommandSaveAs(AppState& state, Shell& shell) {
  // The caption keeps naming the former file when the dialog is cancelled; the
  // document is untitled from then on, so the next Save asks for a name too.
  state.CurrentPath.clear();
  SavePaint(state, shell);
}

bool CommandExit(AppState& state, Shell& shell) {
  return AskSaveChanges(state, shell);
}

void DropFiles(AppState& state, Shell& shell, const QStringList& localFiles,
               const std::function<void(const QString&)>& readPicture) {
  if (localFiles.isEmpty()) return;
  if (readPicture && IsPictureFile(localFiles.first())) {
    readPicture(localFiles.first());
    return;
  }
  if (!AskSaveChanges(state, shell)) return;
  LoadPaintFile(state, shell, localFiles.first());
}

}  // namespace zantle
