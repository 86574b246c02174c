/*
 * A changed canvas always counts as unsaved. Arrow slots count only while Dirty is set and they
 * differ from the card.
 */
#include "editor/unsaved_work.h"

#include "arrows/arrow_slots.h"
#include "canvas/canvas_changes.h"

namespace zantle {

bool ArrowsDifferFromCard(const AppState& state) {
  return SlotsDifferingFromCard(state) != 0;
}

bool HasUnsavedWork(const AppState& state) {
  if (CanvasChanged(state)) return true;
  return state.Dirty && ArrowsDifferFromCard(state);
}

}  // namespace zantle
