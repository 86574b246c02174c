// What the preview level says; the wording level words it (wording/preview_words.cpp).
#pragma once

#include "core/words.h"

namespace zantle {

enum class PreviewPhrase : int {};
template <>
struct PhraseBookOf<PreviewPhrase> {
  static constexpr PhraseBook value = PhraseBook::Preview;
};

}  // namespace zantle
