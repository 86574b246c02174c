// Placeholder: to be written.
#include "canvas/history.h"

namespace zantle {

void PushUndo(AppState&, Shell&) {}
void UndoCanvas(AppState&, Shell&) {}
void RedoCanvas(AppState&, Shell&) {}

}  // namespace zantle
