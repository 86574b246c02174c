// The main window's message boxes and file dialogs handed to a RecordingShell,
// which records them and answers from its scripted queues: a window under test or
// benchmark shows no box and waits for no one.
#pragma once

#include "tests/support/recording_shell.h"
#include "ui/dialogs.h"

namespace zantle::testing {

class ScriptedDialogs : public Dialogs {
 public:
  explicit ScriptedDialogs(RecordingShell& script) : script_(script) {}
  void ShowMessage(MessageIcon icon, const QString& title, const QString& text) override {
    script_.ShowMessage(icon, title, text);
  }
  Answer Ask(const Question& question) override { return script_.Ask(question); }
  std::optional<QString> ChooseOpenFile() override { return script_.ChooseOpenFile(); }
  std::optional<QString> ChooseSaveFile() override { return script_.ChooseSaveFile(); }

 private:
  RecordingShell& script_;
};

}  // namespace zantle::testing
