// What the arrows level says; the wording level words it (wording/arrow_words.cpp).
#pragma once

#include "core/words.h"

namespace zantle {

// A slot's name is Words::Slot, several slots' names Words::Slots.
enum class ArrowPhrase : int {
  Cancel,        // the caption of the button that declines
  PickTarget,    // GET or SET waits for a thumbnail
  SetDone,       // %1 the slot
  GotDone,       // %1 the slot
  GetCancelled,  // GET left without a slot
  SetCancelled,  // SET left without a slot
  // %1 what is about to be done, %2 the slots overwritten
  AskOverwrite,
  FourTitle,
  FourText,  // %1 the slots overwritten
  FourLeft,  // the four directions' captions
  FourDown,
  FourUp,
  FourRight,
  FourYes,
  FourDone,  // %1 the slots written
  CopyTitle1PTo2P,
  CopyTitle2PTo1P,
  CopyWhat,  // %1 the slots copied, %2 the slots they go to
  CopyYes,
  CopyDone,       // %1 the slots copied, %2 the slots they went to
  AllSameAsCard,  // every slot holds the card's picture
  SameAsCard,     // %1 the slots that hold the card's picture
  RevertTitle,
  RevertText,  // %1 the slots put back
  RevertYes,
  Reverted,        // %1 the slots put back
  SetNotBlocks,    // %1 the picture's width, %2 its height (a sheet of the eight arrows)
  SetReplaceText,  // %1 ... %8 the names of slots 0-7
  SetReplaceYes,
  SetImported,
};
template <>
struct PhraseBookOf<ArrowPhrase> {
  static constexpr PhraseBook value = PhraseBook::Arrows;
};

}  // namespace zantle
