// What the arrows level says; the wording level words it (wording/arrow_words.cpp).
#pragma once

#include "core/words.h"

namespace zantle {

enum class ArrowPhrase : int {};
template <>
struct PhraseBookOf<ArrowPhrase> {
  static constexpr PhraseBook value = PhraseBook::Arrows;
};

}  // namespace zantle
