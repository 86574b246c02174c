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
  Answer Ask(const WordedQuestion& question) override { return script_.Record(question); }
  std::optional<int> ChooseDirection(const WordedDirectionQuestion& question) override {
    return script_.RecordDirection(question);
  }
  std::optional<QString> ChooseOpenFile() override { return script_.ChooseOpenFile(); }
  std::optional<ChosenSaveFile> ChooseSaveFile(const SaveFileRequest& request) override {
    return script_.ChooseSaveFile(request);
  }
  std::optional<QString> ChooseImageFile() override {
    ++script_.ImageFileDialogs;
    return Next(script_.ImageFiles);
  }
  std::optional<ImageExportChoice> ChooseImageExport() override {
    ++script_.ImageExportDialogs;
    const std::optional<ScriptedExport> answer = Next(script_.ImageExports);
    if (!answer) return std::nullopt;
    return ImageExportChoice{answer->Path,
                             answer->Arrows ? ImageExportKind::Arrows : ImageExportKind::Canvas};
  }
  std::optional<AnimationExportChoice> ChooseAnimationExport(int zoom) override {
    script_.AnimationExportZooms.push_back(zoom);
    const std::optional<ScriptedAnimationExport> answer = Next(script_.AnimationExports);
    if (!answer) return std::nullopt;
    return AnimationExportChoice{answer->Path, answer->Zoom};
  }

 private:
  // The front answer, taken; an empty queue cancels.
  template <class T>
  static std::optional<T> Next(std::deque<std::optional<T>>& queue) {
    if (queue.empty()) return std::nullopt;
    std::optional<T> answer = queue.front();
    queue.pop_front();
    return answer;
  }

  RecordingShell& script_;
};

}  // namespace zantle::testing
