// Whole-canvas edits: each pushes one undo snapshot and ends with RedrawCanvas.
// None sets Dirty or touches the arrows; they leave GetMode and SetMode alone.
#pragma once

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

// The canvas edits below, on a picture of their own: the same pixel work, returned
// as a new picture. They touch no state (no canvas, history or surface), so that
// the arrow set commands turn arrows exactly as the canvas turns.
Picture TurnedLeft(const Picture& old);   // RotateLeft's picture
Picture Turned180(const Picture& old);    // Rotate180's picture
Picture TurnedRight(const Picture& old);  // RotateRight's picture

void RotateLeft(AppState& state, Shell& shell);   // new(x, y) = old(31 - y, x)
void Rotate180(AppState& state, Shell& shell);    // new(x, y) = old(31 - x, 31 - y)
void RotateRight(AppState& state, Shell& shell);  // new(x, y) = old(y, 31 - x)
void VFlip(AppState& state, Shell& shell);        // new(x, y) = old(x, 31 - y)
void HFlip(AppState& state, Shell& shell);        // new(x, y) = old(31 - x, y)
void MoveLeft(AppState& state, Shell& shell);     // new(x, y) = old((x + 1) % 32, y)
void MoveRight(AppState& state, Shell& shell);    // new(x, y) = old((x + 31) % 32, y)
void MoveUp(AppState& state, Shell& shell);       // new(x, y) = old(x, (y + 1) % 32)
void MoveDown(AppState& state, Shell& shell);     // new(x, y) = old(x, (y + 31) % 32)
// Colour replace (menu 色変換): asks first ("色置換"); on Yes every pixel of the left
// pen's code takes the right pen's code. No changes nothing and pushes nothing.
void ConvColor(AppState& state, Shell& shell);

}  // namespace zantle
