// Making a whole set of arrows at once, from the Arrow menu: one player's four
// directions from the canvas, and one player's four arrows copied to the other.
// Both write slots as a SET does (Dirty set, thumbnails and slot marks repainted,
// a confirmation in the status bar) and, since a SET cannot be undone, ask first,
// naming the slots they will overwrite. Neither touches the canvas, the surface,
// the undo history or CurrentArrow.
#pragma once

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

// Where a slot's arrow points: slot mod 4 (1P slots 0-3, 2P slots 4-7).
enum class Direction { Left = 0, Down = 1, Up = 2, Right = 3 };  // ←, ↓, ↑, →
Direction DirectionOfSlot(int slot);

// `picture`, taken as an arrow pointing like slot `from`, turned with the canvas
// rotations until it points like slot `to`: a quarter turn left (RotateLeft) takes
// ← to ↓, ↓ to →, → to ↑ and ↑ to ←; a half turn (Rotate180) takes ← to →.
Picture TurnedToSlot(const Picture& picture, int from, int to);

// The first slot of the player that `slot` belongs to: 0 for 1P, 4 for 2P.
int PlayerFirstSlot(int slot);

// "4方向を作成": asks which way the canvas's arrow points (preselected: the
// direction of slot CurrentArrow), showing the four results; the player is
// CurrentArrow's. Each of that player's four slots takes the canvas turned to its
// direction, and the slot of the chosen direction takes it as a SET does (so the
// canvas counts as unchanged afterwards) and becomes CurrentArrow. False when the
// user cancelled and nothing was written.
bool MakeFourDirections(AppState& state, Shell& shell);

// "1Pの矢印を2Pにコピー" (`fromFirstSlot` 0) and "2Pの矢印を1Pにコピー" (4): slot
// `fromFirstSlot` + d is copied to the other player's slot of direction d.
// Asks first ("コピー" the default button); false when declined.
bool CopyPlayerArrows(AppState& state, Shell& shell, int fromFirstSlot);

// "選択中の矢印をカードの内容に戻す": slot CurrentArrow takes back its picture on
// the card (as last read or saved), taking back SETs and the commands above.
// "すべての矢印をカードの内容に戻す": every slot. They ask first only when more than
// one slot's changes would be thrown away. The thumbnails and slot marks follow;
// Dirty is cleared once no slot differs from the card; the canvas, its history and
// CurrentArrow stay. False when nothing was put back (nothing differed, the card
// holds no paint save, or the user declined).
bool RevertSelectedSlot(AppState& state, Shell& shell);
bool RevertAllSlots(AppState& state, Shell& shell);

}  // namespace zantle
