#include "canvas/history.h"

#include <utility>

#include "canvas/canvas_view.h"
#include "canvas/selection.h"

namespace zantle {
namespace {

// Pushes `picture` on `stack`, dropping the oldest snapshot when the stack is full,
// and returns the new top index.
int Push(std::deque<Snapshot>& stack, const Snapshot& picture) {
  if (stack.size() >= static_cast<std::size_t>(kHistoryCapacity)) stack.pop_front();
  stack.push_back(picture);
  return static_cast<int>(stack.size()) - 1;
}

// Moves the canvas one step from `from` to `to`: the present canvas goes on `to`
// and the top of `from` becomes the canvas.
void Step(AppState& state, std::deque<Snapshot>& from, int& fromTop, std::deque<Snapshot>& to,
          int& toTop) {
  toTop = Push(to, state.Canvas);
  state.Canvas = from.back();
  from.pop_back();
  fromTop = static_cast<int>(from.size()) - 1;
}

}  // namespace

void PushUndo(AppState& state, Shell& shell) {
  CommitSelection(state, shell);
  PushUndoOf(state, shell, state.Canvas);
}

void PushUndoOf(AppState& state, Shell& shell, const Snapshot& picture) {
  state.UndoTop = Push(state.UndoStack, picture);
  shell.SetUndoEnabled(true);
  state.RedoStack.clear();
  state.RedoTop = -1;
  shell.SetRedoEnabled(false);
}

void DropGestureUndo(AppState& state, Shell& shell) {
  if (!state.UndoStack.empty()) state.UndoStack.pop_back();
  state.UndoTop = static_cast<int>(state.UndoStack.size()) - 1;
  shell.SetUndoEnabled(state.UndoTop >= 0);
  state.RedoStack = std::move(state.RedoBeforeGesture);
  state.RedoBeforeGesture.clear();
  state.RedoTop = static_cast<int>(state.RedoStack.size()) - 1;
  shell.SetRedoEnabled(state.RedoTop >= 0);
}

void UndoCanvas(AppState& state, Shell& shell) {
  CommitSelection(state, shell);
  if (state.UndoStack.empty()) return;
  Step(state, state.UndoStack, state.UndoTop, state.RedoStack, state.RedoTop);
  if (state.UndoTop < 0) shell.SetUndoEnabled(false);
  shell.SetRedoEnabled(true);
  RedrawCanvas(state, shell);
}

void RedoCanvas(AppState& state, Shell& shell) {
  CommitSelection(state, shell);
  if (state.RedoStack.empty()) return;
  Step(state, state.RedoStack, state.RedoTop, state.UndoStack, state.UndoTop);
  if (state.RedoTop < 0) shell.SetRedoEnabled(false);
  shell.SetUndoEnabled(true);
  RedrawCanvas(state, shell);
}

}  // namespace zantle
