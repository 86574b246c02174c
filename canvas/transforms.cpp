// Placeholder: to be written.
#include "canvas/transforms.h"

namespace zantle {

void RotateLeft(AppState&, Shell&) {}
void Rotate180(AppState&, Shell&) {}
void RotateRight(AppState&, Shell&) {}
void VFlip(AppState&, Shell&) {}
void HFlip(AppState&, Shell&) {}
void MoveLeft(AppState&, Shell&) {}
void MoveRight(AppState&, Shell&) {}
void MoveUp(AppState&, Shell&) {}
void MoveDown(AppState&, Shell&) {}
void ConvColor(AppState&, Shell&) {}

}  // namespace zantle
