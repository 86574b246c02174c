// The scale the windows are shown at: the View menu's window scale times any scale
// the environment already asks Qt for (QT_SCALE_FACTOR). Qt scales the whole fixed
// layout; pictures stay sharp blocks.
#pragma once

namespace zantle {

// Before the application object is made: the windows of this run are shown at the
// stored window scale, times the environment's QT_SCALE_FACTOR.
void ApplyStoredWindowScale();
// Once the application object is made (Qt keeps the scale it read): puts back the
// environment's own QT_SCALE_FACTOR, or its absence, for the programs the editor
// starts (a mail program, a browser). Called by PrepareApplication.
void RestoreOuterWindowScale();

// While the editor runs: every window is shown at `percent` (one of
// kWindowScales) times the environment's scale from now on. The open windows keep
// their contents, focus and their top-left corner on the screen and take their new
// size at once; windows and menus opened later take it too. Nothing is stored.
void ShowWindowsAtScale(int percent);

}  // namespace zantle
