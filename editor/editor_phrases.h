// What the editor level says; the wording level words it (wording/editor_words.cpp).
#pragma once

#include "core/words.h"

namespace zantle {

enum class EditorPhrase : int {
  SlotClashText,    // %1 the card file, %2 the slots changed here and by another program
  CardUnreadable,   // %1 why the card file could not be read
  ChangedCardText,  // %1 the card file, %2 how another program changed it
  RecoveryDamaged,  // %1 the recovery file, %2 why it cannot be restored
  PenColourTaken,   // %1 the pen, %2 the help text of its new colour
  PenColourNow,     // %1 the pen, %2 the help text of its colour
  SwatchRainbow,    // %1 the help text of a rainbow colour
};
template <>
struct PhraseBookOf<EditorPhrase> {
  static constexpr PhraseBook value = PhraseBook::Editor;
};

}  // namespace zantle
