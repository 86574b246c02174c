// The toolbox: which tool a press on button t leaves current, and the one-shot
// buttons (2 undo, 10 grid, 11 preview, 12-14 rotations).
#pragma once

#include <QChar>
#include <QString>

#include "core/shell.h"
#include "core/state.h"
#include "core/words.h"

namespace zantle {

enum class ToolKind { Kept, Mode, OneShot };
ToolKind KindOfTool(int tool);

// A press on toolbox button t with the button mask of the press (or the Edit
// menu's selection tool, kToolSelect, which has no button). Only the left button
// counts. Choosing any tool but a one-shot one commits the selection. Kept tools stay current; 5
// and 8 arm GET and SET; one-shot buttons run their work and give back the tool that was current
// before the press.
void SelectTool(AppState& state, Shell& shell, int tool, unsigned buttons);

// The letter key that chooses toolbox button t as a left-button press on it would:
// P freehand, L line, R rectangle, F filled rectangle, C circle, D filled circle,
// B fill, G grid and S the selection. A null character for the other buttons.
QChar ToolKey(int tool);
// What a tooltip or help text of button t adds for its key: " (P)" or "（Pキー）".
// Empty for a button without a key.
QString ToolKeyTip(int tool);
Words ToolKeyHelp(int tool);

}  // namespace zantle
