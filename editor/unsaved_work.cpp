#include "editor/unsaved_work.h"

#include <algorithm>
#include <memory>

#include "canvas/canvas_changes.h"
#include "core/card_image.h"

namespace zantle {

bool ArrowsDifferFromCard(const AppState& state) {
  const int block = FindPaintSave(state);
  if (block == -1) return false;
  // The card's pictures are unpacked rather than the slots packed: both are exact
  // (codes 14 and 15 included), and this needs no copy of the card.
  auto onCard = std::make_unique<std::array<Picture, kSlots>>();
  DecodeArrows(state.CardImage, block, *onCard);
  return *onCard != state.Arrows;
}

bool HasUnsavedWork(const AppState& state) {
  if (CanvasChanged(state)) return true;
  return state.Dirty && ArrowsDifferFromCard(state);
}

}  // namespace zantle
