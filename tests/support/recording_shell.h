// The Shell that stands in for the window wherever the model runs without one: the
// tests, the benchmark rows and the fuzz targets. It shows nothing; it records what
// the model asked to show and answers dialogs and questions from scripted queues.
// QtCore only and no test framework, so that every one of them can link it.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "core/shell.h"
#include "core/state.h"
#include "wording/wording.h"

namespace zantle::testing {

struct ShownMessage {
  MessageIcon Icon;
  QString Title;
  QString Text;
};

// A scripted answer of the window's picture export dialog.
struct ScriptedExport {
  QString Path;
  bool Arrows = false;  // the eight arrows; else the canvas
};

// A scripted answer of the window's animated GIF export dialog.
struct ScriptedAnimationExport {
  QString Path;
  int Zoom = 1;
};

class RecordingShell : public Shell {
 public:
  // Scripted answers, taken front first. An empty queue answers the question's
  // default and cancels a file dialog.
  std::deque<Answer> Answers;
  // Direction questions: an empty queue answers the preselected choice; nothing
  // cancels.
  std::deque<std::optional<int>> Directions;
  std::deque<std::optional<QString>> OpenFiles;
  std::deque<std::optional<QString>> SaveFiles;
  // The window's picture dialogs, which are no part of the Shell: ScriptedDialogs
  // answers them from here.
  std::deque<std::optional<QString>> ImageFiles;
  std::deque<std::optional<ScriptedExport>> ImageExports;
  std::deque<std::optional<ScriptedAnimationExport>> AnimationExports;
  // The filter entry chosen with each save name; an empty queue answers the
  // request's own container (its entry is the one selected when the dialog opens).
  std::deque<ContainerKind> SaveKinds;

  // What was shown or asked.
  QString Caption;
  QStringList Captions;  // every caption set, in order
  std::vector<ShownMessage> Messages;
  std::vector<WordedQuestion> Questions;  // as the user reads them
  std::vector<WordedDirectionQuestion> DirectionQuestions;
  int OpenDialogs = 0;
  int SaveDialogs = 0;
  int ImageFileDialogs = 0;
  int ImageExportDialogs = 0;
  std::vector<int> AnimationExportZooms;      // the size each GIF export dialog proposed
  std::vector<SaveFileRequest> SaveRequests;  // what each save dialog was asked to propose
  int BusyOn = 0;
  int BusyOff = 0;
  bool Busy = false;
  int Refreshes = 0;
  std::vector<int> ThumbRepaints;
  int MarkedSlot = -1;        // the slot the canvas came from, as last marked
  unsigned ChangedSlots = 0;  // the slots marked as differing from the card
  int SlotMarkCalls = 0;
  int PickFrame = -1;
  std::vector<int> PickFrames;
  bool UndoEnabled = false;
  bool RedoEnabled = false;
  QString Status;
  int MarkCalls = 0;
  // What the window would show of `Viewed` (set by the test): the surface and the
  // grid as the zoomed view last showed them (nothing before its first refresh),
  // and the tool the toolbox highlights (-1 before the first mark).
  const AppState* Viewed = nullptr;
  std::optional<std::array<Rgb, kPixels>> ViewShows;
  bool ViewGrid = false;
  int HighlightedTool = -1;
  std::vector<int> PenShows;  // the pens whose display was brought up to date, in order
  int ReadoutX = -1;
  int ReadoutY = -1;
  int Previews = 0;

  void SetCaption(const Words& words) override;
  void SetBusy(bool busy) override;
  void ShowMessage(MessageIcon icon, const Words& title, const Words& text) override;
  Answer Ask(const Question& question) override { return Record(Word(question)); }
  std::optional<int> ChooseDirection(const DirectionQuestion& question) override {
    return RecordDirection(Word(question));
  }
  // Records a question as worded and answers it from the script.
  Answer Record(const WordedQuestion& question);
  std::optional<int> RecordDirection(const WordedDirectionQuestion& question);
  // A message box as worded (the window's own boxes come here through ScriptedDialogs).
  void ShowMessage(MessageIcon icon, const QString& title, const QString& text);
  std::optional<QString> ChooseOpenFile() override;
  std::optional<ChosenSaveFile> ChooseSaveFile(const SaveFileRequest& request) override;
  void RefreshView() override;
  void RepaintThumb(int slot) override { ThumbRepaints.push_back(slot); }
  void ShowSlotMarks(int currentSlot, unsigned changedSlots) override {
    MarkedSlot = currentSlot;
    ChangedSlots = changedSlots;
    ++SlotMarkCalls;
  }
  void ShowPickFrame(int slot) override;
  void SetUndoEnabled(bool enabled) override { UndoEnabled = enabled; }
  void SetRedoEnabled(bool enabled) override { RedoEnabled = enabled; }
  void ShowStatus(const Words& text) override { Status = Word(text); }
  void MarkCurrentTool() override;
  void ShowPenColour(int pen) override { PenShows.push_back(pen); }
  void UpdateCursorReadout(int x, int y) override;
  void OpenPreview() override { ++Previews; }
};

}  // namespace zantle::testing
