// What the adapter level says; the wording level words it (wording/adapter_words.cpp).
#pragma once

#include "core/words.h"

namespace zantle {

enum class AdapterPhrase : int {};
template <>
struct PhraseBookOf<AdapterPhrase> {
  static constexpr PhraseBook value = PhraseBook::Adapter;
};

}  // namespace zantle
