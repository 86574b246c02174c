// What the model needs of the window layer. The main window implements it; tests
// replace it with a recorder that scripts the answers of dialogs and questions.
//
// Every call is made on the user-interface thread from inside a model operation.
// The model never touches a widget; it says here what must be shown or asked.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "core/container.h"
#include "core/state.h"
#include "core/words.h"

namespace zantle {

enum class MessageIcon { Error, Warning, Information, Question };

// The answers a question box can give.
enum class Answer { Yes, No, Cancel };

// A question box: Yes/No or Yes/No/Cancel with a default button.
struct Question {
  Words Title;
  Words Text;
  bool WithCancel = false;
  Answer Default = Answer::Yes;
  // Captions of the Yes and No buttons in place of the standard ones, when not empty.
  Words YesText = {};
  Words NoText = {};
};

// What the save dialog proposes.
struct SaveFileRequest {
  QString SuggestedPath;  // its folder is opened and its name filled in; empty: none
  ContainerKind Container = ContainerKind::Raw;  // the entries of this container come first
};

// The name the user gave the save dialog and the container of the filter entry
// chosen in it.
struct ChosenSaveFile {
  QString Path;
  ContainerKind Container = ContainerKind::Raw;
};

// A question that picks one of the four directions (0 ←, 1 ↓, 2 ↑, 3 →) an arrow
// can point, showing for each choice the four pictures it would write.
struct DirectionQuestion {
  Words Title;
  Words Text;
  std::array<Words, 4> Choices;  // the directions' captions, by direction
  std::array<Words, 4> Slots;    // the names of the four slots written, in slot order
  // Results[c][d]: the picture the slot of direction d takes for choice c.
  std::array<std::array<Picture, 4>, 4> Results{};
  int Preselected = 0;
  Words YesText;  // the button that writes; the other cancels
};

class Shell {
 public:
  virtual ~Shell() = default;

  // Caption of the main window; repainted at once.
  virtual void SetCaption(const Words& text) = 0;
  // Busy pointer over the main window while a card loads, a new paint is made or
  // the preview strip is built.
  virtual void SetBusy(bool busy) = 0;
  // A modal box with one OK button.
  virtual void ShowMessage(MessageIcon icon, const Words& title, const Words& text) = 0;
  // A modal question box (question icon).
  virtual Answer Ask(const Question& question) = 0;
  // A modal question that picks a direction; nothing when cancelled.
  virtual std::optional<int> ChooseDirection(const DirectionQuestion& question) = 0;
  // The open dialog (the card filters, the first selected); nothing when cancelled.
  virtual std::optional<QString> ChooseOpenFile() = 0;
  // The save dialog: one entry per writable container, the request's first and
  // selected; a name typed without an extension gets the chosen entry's. Nothing
  // when cancelled.
  virtual std::optional<ChosenSaveFile> ChooseSaveFile(const SaveFileRequest& request) = 0;

  // The actual-size surface changed: show it at 1:1 and rebuild the zoomed view.
  // Also called after the grid was switched (read GridOn for the view size).
  virtual void RefreshView() = 0;
  // Slot s of Arrows changed: repaint its thumbnail.
  virtual void RepaintThumb(int slot) = 0;
  // Mark the thumbnail of `currentSlot` (the slot the canvas came from) and each
  // slot whose bit is set in `changedSlots` (its picture differs from the card).
  virtual void ShowSlotMarks(int currentSlot, unsigned changedSlots) = 0;
  // Show the red pick frame around thumbnail `slot`, or hide it (slot -1), at once.
  virtual void ShowPickFrame(int slot) = 0;
  virtual void SetUndoEnabled(bool enabled) = 0;
  virtual void SetRedoEnabled(bool enabled) = 0;
  // The single status-bar panel.
  virtual void ShowStatus(const Words& text) = 0;
  // Move the tool highlight onto the button of CurrentTool.
  virtual void MarkCurrentTool() = 0;
  // PenColours[pen] changed (0 left, 1 right): show its code in its swatch and number.
  virtual void ShowPenColour(int pen) = 0;
  // The pointer moved over canvas cell (x, y), 0-31: update the readouts.
  virtual void UpdateCursorReadout(int x, int y) = 0;
  // Toolbox button 11: render the preview, hide the main window, show the preview
  // window (the window layer owns both windows).
  virtual void OpenPreview() = 0;

  // Told (done, total) as work goes on; answers false once the user asked to stop.
  using Progress = std::function<bool(int done, int total)>;
  // Runs `work` off the user-interface thread while a modal progress box titled
  // `label` shows how far it got and offers to stop it; returns when `work` has
  // ended. `work` touches no state of the model. By default it runs here, to its
  // end (the recorder of the tests keeps that).
  virtual void RunInBackground(const Words& label,
                               const std::function<void(const Progress&)>& work) {
    (void)label;
    work([](int, int) { return true; });
  }
  // The card adapter to open: a serial device path or "usb"; nothing when
  // cancelled (and by default).
  virtual std::optional<QString> ChooseAdapter() { return std::nullopt; }
};

}  // namespace zantle
