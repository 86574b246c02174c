// What the editor level says; the wording level words it (wording/editor_words.cpp).
#pragma once

#include "core/words.h"

namespace zantle {

enum class EditorPhrase : int {};
template <>
struct PhraseBookOf<EditorPhrase> {
  static constexpr PhraseBook value = PhraseBook::Editor;
};

}  // namespace zantle
