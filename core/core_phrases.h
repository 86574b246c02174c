// What the core level says; the wording level words it (wording/core_words.cpp).
#pragma once

#include "core/words.h"

namespace zantle {

enum class CorePhrase : int {};
template <>
struct PhraseBookOf<CorePhrase> {
  static constexpr PhraseBook value = PhraseBook::Core;
};

}  // namespace zantle
