// The toolbox: which tool a press on button t leaves current, and the one-shot
// buttons (2 undo, 10 grid, 11 preview, 12-14 rotations).
#pragma once

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

enum class ToolKind { Kept, Mode, OneShot };
ToolKind KindOfTool(int tool);

// A press on toolbox button t with the button mask of the press. Only the left
// button counts. Kept tools stay current; 5 and 8 arm GET and SET; one-shot buttons
// run their work and give back the tool that was current before the press.
void SelectTool(AppState& state, Shell& shell, int tool, unsigned buttons);

}  // namespace zantle
