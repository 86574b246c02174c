/*
 * Turns toolbox presses into changes of the current tool. KindOfTool sorts buttons into kept
 * tools, the GET/SET mode buttons and one-shot buttons. SelectTool uses that kind to decide
 * whether to commit the selection, whether to arm a mode, and whether the press leaves the tool
 * current or runs RunOneShot and restores the earlier tool. ToolKey maps tools to letters, which
 * ToolKeyTip and ToolKeyHelp format.
 */
#include "editor/tool_selection.h"

#include "arrows/arrow_slots.h"
#include "canvas/canvas_view.h"
#include "canvas/history.h"
#include "canvas/selection.h"
#include "canvas/transforms.h"
#include "editor/editor_phrases.h"

namespace zantle {

ToolKind KindOfTool(int tool) {
  switch (tool) {
    case kToolGet:
    case kToolSet:
      return ToolKind::Mode;
    case kToolUndo:
    case kToolGrid:
    case kToolPreview:
    case kToolRotateLeft:
    case kToolRotate180:
    case kToolRotateRight:
      // Everything else stays current, including kToolSelect and any number outside the toolbox.
      return ToolKind::OneShot;
    default:
      return ToolKind::Kept;
  }
}

namespace {

// The work of a one-shot button; the bookkeeping around it is SelectTool's.
void RunOneShot(AppState& state, Shell& shell, int tool) {
  switch (tool) {
    case kToolUndo:
      // With UndoTop at -1 there is nothing to undo, and the press does nothing.
      if (state.UndoTop != -1) UndoCanvas(state, shell);
      break;
    case kToolGrid:
      ToggleGrid(state, shell);
      break;
    case kToolPreview:
      shell.OpenPreview();
      break;
    case kToolRotateLeft:
      RotateLeft(state, shell);
      break;
    case kToolRotate180:
      Rotate180(state, shell);
      break;
    case kToolRotateRight:
      RotateRight(state, shell);
      break;
    default:
      break;
  }
}

}  // namespace

void SelectTool(AppState& state, Shell& shell, int tool, unsigned buttons) {
  // Presses without the left bit, and numbers outside 0 to kToolSelect, change no state at all.
  if ((buttons & kLeftButton) == 0 || tool < 0 || tool > kToolSelect) return;
  // Another tool puts the selection down; a one-shot button that changes the canvas
  // does so through its undo step.
  if (KindOfTool(tool) != ToolKind::OneShot && tool != kToolSelect) CommitSelection(state, shell);
  if (tool == kToolGet) EnterGetMode(state, shell);
  if (tool == kToolSet) EnterSetMode(state, shell);
  state.PreviousTool = state.CurrentTool;
  state.CurrentTool = tool;
  // Marking before the one-shot work shows the pressed button while it runs. For example, with
  // line (1) current, a grid (10) press sets PreviousTool to 1, toggles the grid, restores 1 and
  // marks again.
  shell.MarkCurrentTool();
  if (KindOfTool(tool) == ToolKind::OneShot) {
    RunOneShot(state, shell, tool);
    state.CurrentTool = state.PreviousTool;
  }
  shell.MarkCurrentTool();
}

QChar ToolKey(int tool) {
  switch (tool) {
    case kToolFreehand:
      return QLatin1Char('P');
    case kToolLine:
      return QLatin1Char('L');
    case kToolBox:
      return QLatin1Char('R');
    case kToolFilledBox:
      return QLatin1Char('F');
    case kToolCircle:
      return QLatin1Char('C');
    case kToolFilledCircle:
      return QLatin1Char('D');
    case kToolFill:
      return QLatin1Char('B');
    case kToolGrid:
      return QLatin1Char('G');
    case kToolSelect:
      return QLatin1Char('S');
    default:
      return {};
  }
}

QString ToolKeyTip(int tool) {
  const QChar key = ToolKey(tool);
  return key.isNull() ? QString() : QStringLiteral(" (%1)").arg(key);
}

Words ToolKeyHelp(int tool) {
  const QChar key = ToolKey(tool);
  if (key.isNull()) return {};
  return {EditorPhrase::ToolKeyHelp, {QString(key)}};
}

}  // namespace zantle
