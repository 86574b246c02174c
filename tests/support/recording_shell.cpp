/*
 * Turns each Shell call into entries in RecordingShell's public fields: last values, counters and
 * ordered lists that a test reads back. Questions and file dialogs take their answers from the
 * scripted queues, front first, and fall back to the question's default or a cancel when a queue
 * runs dry.
 */
#include "tests/support/recording_shell.h"

namespace zantle::testing {

void RecordingShell::SetCaption(const Words& words) {
  const QString text = Word(words);
  Caption = text;
  Captions << text;
}

void RecordingShell::SetBusy(bool busy) {
  Busy = busy;
  // The conditional picks which counter to bump, so turning busy on and then off leaves BusyOn and
  // BusyOff both at 1.
  ++(busy ? BusyOn : BusyOff);
}

void RecordingShell::ShowMessage(MessageIcon icon, const Words& title, const Words& text) {
  ShowMessage(icon, Word(title), Word(text));
}

void RecordingShell::ShowMessage(MessageIcon icon, const QString& title, const QString& text) {
  Messages.push_back({icon, title, text});
}

Answer RecordingShell::Record(const WordedQuestion& question) {
  Questions.push_back(question);
  if (Answers.empty()) return question.Default;
  const Answer a = Answers.front();
  Answers.pop_front();
  return a;
}

std::optional<int> RecordingShell::RecordDirection(const WordedDirectionQuestion& question) {
  DirectionQuestions.push_back(question);
  if (Directions.empty()) return question.Preselected;
  const std::optional<int> d = Directions.front();
  Directions.pop_front();
  return d;
}

std::optional<QString> RecordingShell::ChooseOpenFile() {
  ++OpenDialogs;
  if (OpenFiles.empty()) return std::nullopt;
  auto f = OpenFiles.front();
  OpenFiles.pop_front();
  return f;
}

std::optional<ChosenSaveFile> RecordingShell::ChooseSaveFile(const SaveFileRequest& request) {
  ++SaveDialogs;
  SaveRequests.push_back(request);
  // The filter kind is taken from SaveKinds before the file queue is looked at, so this dialog
  // uses up a scripted kind even when it cancels.
  ContainerKind kind = request.Container;
  if (!SaveKinds.empty()) {
    kind = SaveKinds.front();
    SaveKinds.pop_front();
  }
  if (SaveFiles.empty()) return std::nullopt;
  auto f = SaveFiles.front();
  SaveFiles.pop_front();
  // A scripted nullopt cancels just as an empty queue does.
  if (!f) return std::nullopt;
  return ChosenSaveFile{*f, kind};
}

void RecordingShell::RefreshView() {
  ++Refreshes;
  // Until a test sets Viewed, only the counter moves.
  if (Viewed == nullptr) return;
  ViewShows = Viewed->ActualSizeSurface.Pixels;
  ViewGrid = Viewed->GridOn;
}

void RecordingShell::MarkCurrentTool() {
  ++MarkCalls;
  if (Viewed != nullptr) HighlightedTool = Viewed->CurrentTool;
}

void RecordingShell::ShowPickFrame(int slot) {
  PickFrame = slot;
  PickFrames.push_back(slot);
}

void RecordingShell::UpdateCursorReadout(int x, int y) {
  ReadoutX = x;
  ReadoutY = y;
}

}  // namespace zantle::testing
