// Whole-canvas edits: each pushes one undo snapshot and ends with RedrawCanvas.
// None sets Dirty or touches the arrows; they leave GetMode and SetMode alone.
#pragma once

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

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
