// Status-bar help texts, the pen colours picked on the palette, and the number
// texts of the readouts.
#pragma once

#include <QString>

#include "core/state.h"
#include "core/words.h"

namespace zantle {

// Help text of toolbox button t, followed by its key when it has one (ToolKey);
// empty outside 0-14.
QString ToolHelpText(int tool);

// The menu commands that move pictures in and out of the program.
enum class PictureCommand { Copy, Paste, ImportImage, ExportImage, Select, DeleteSelection };
// What the status bar says while the pointer rests on the command's menu item.
QString PictureCommandHelpText(PictureCommand command);

// The commands that make a whole set of arrows quickly: the Edit menu's symmetry
// modes and the Arrow menu. Their items' status tips.
enum class ArrowSetCommand {
  MirrorLeftRight,
  MirrorTopBottom,
  FourDirections,
  Copy1PTo2P,
  Copy2PTo1P,
  RevertSelected,
  RevertAll
};
QString ArrowSetCommandHelpText(ArrowSetCommand command);

// The commands about the game's animation: the View menu's live view and game's
// colours, the Edit menu's rainbow brush and the File menu's animated GIF export.
// Their items' status tips.
enum class AnimationCommand { LiveView, GameColours, RainbowBrush, ExportAnimation };
QString AnimationCommandHelpText(AnimationCommand command);

// The tooltip and status text of the palette swatch of `code`: its colour help text
// and, for the rainbow codes, how the game moves them. Empty outside 0-13.
Words SwatchHelpText(int code);

// Areas of the main window that have a hover text.
enum class HoverArea {
  Window,
  ToolBox,
  Palette,
  CursorXY,
  Draw,
  LeftPen,
  RightPen,
  PointColour,
  ArrowList
};
// What the status help adds while symmetric drawing is on: which mode, and that the
// axis is the centre line the zoomed view shows. Empty while both modes are off.
QString SymmetryHelpText(Symmetry symmetry);

// The status text for the pointer over `area`. `pointCode` is the number that the
// colour-under-cursor label shows. Over the canvas frame the text names the
// symmetry modes that are on.
Words HoverText(const AppState& state, HoverArea area, int pointCode);

// A press on the palette picture at swatch (column 0-6, row 0-1) with the button
// mask: the left bit sets pen 0, the right bit pen 1. Returns which pens changed
// as a button mask.
unsigned ChoosePenColour(AppState& state, int column, int row, unsigned buttons);

// A number as the readouts write it: a blank, then the decimal digits.
QString NumberText(int n);

}  // namespace zantle
