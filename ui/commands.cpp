#include "ui/commands.h"

#include "document/document_store.h"

namespace zantle {

namespace {

// Passes every request on to the real shell and notes whether the save dialog was
// offered and cancelled, so that a cancelled dialog can be told apart from a write
// that failed: SavePaint answers false for both.
class SaveDialogWatch : public Shell {
 public:
  explicit SaveDialogWatch(Shell& inner) : inner_(inner) {}

  bool DialogCancelled() const { return dialogCancelled_; }

  std::optional<QString> ChooseSaveFile() override {
    std::optional<QString> file = inner_.ChooseSaveFile();
    dialogCancelled_ = !file.has_value();
    return file;
  }

  void SetCaption(const QString& text) override { inner_.SetCaption(text); }
  void SetBusy(bool busy) override { inner_.SetBusy(busy); }
  void ShowMessage(MessageIcon icon, const QString& title, const QString& text) override {
    inner_.ShowMessage(icon, title, text);
  }
  Answer Ask(const Question& question) override { return inner_.Ask(question); }
  std::optional<QString> ChooseOpenFile() override { return inner_.ChooseOpenFile(); }
  void RefreshView() override { inner_.RefreshView(); }
  void RepaintThumb(int slot) override { inner_.RepaintThumb(slot); }
  void ShowPickFrame(int slot) override { inner_.ShowPickFrame(slot); }
  void SetUndoEnabled(bool enabled) override { inner_.SetUndoEnabled(enabled); }
  void SetRedoEnabled(bool enabled) override { inner_.SetRedoEnabled(enabled); }
  void ShowStatus(const QString& text) override { inner_.ShowStatus(text); }
  void MarkCurrentTool() override { inner_.MarkCurrentTool(); }
  void UpdateCursorReadout(int x, int y) override { inner_.UpdateCursorReadout(x, y); }
  void OpenPreview() override { inner_.OpenPreview(); }

 private:
  Shell& inner_;
  bool dialogCancelled_ = false;
};

}  // namespace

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
  SaveDialogWatch watch(shell);
  if (SavePaint(state, watch)) return true;
  // The user chose not to name the file: the command goes on without saving. A write
  // that failed has been reported; going on would throw the changes away.
  return watch.DialogCancelled();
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

void DropFiles(AppState& state, Shell& shell, const QStringList& localFiles) {
  if (localFiles.isEmpty()) return;
  if (!AskSaveChanges(state, shell)) return;
  LoadPaintFile(state, shell, localFiles.first());
}

}  // namespace zantle
