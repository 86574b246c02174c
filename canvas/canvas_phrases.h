// What the canvas level says; the wording level words it (wording/canvas_words.cpp).
#pragma once

#include "core/words.h"

namespace zantle {

enum class CanvasPhrase : int {};
template <>
struct PhraseBookOf<CanvasPhrase> {
  static constexpr PhraseBook value = PhraseBook::Canvas;
};

}  // namespace zantle
