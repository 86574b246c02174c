// What the preview level says; the wording level words it (wording/preview_words.cpp).
#pragma once

#include "core/words.h"

namespace zantle {

// Why a palette file could not be read: %1 its path (native separators), and for a
// line, %2 its number (from 1).
enum class PreviewPhrase : int {
  PaletteOpenFailed,
  PaletteLineMissing,    // %3 the lines the file must have
  PaletteLineTooLong,    // %3 the longest line, in bytes
  PaletteLineFailed,     // the line could not be read
  PaletteNumberOutside,  // the line's number is out of range
};
template <>
struct PhraseBookOf<PreviewPhrase> {
  static constexpr PhraseBook value = PhraseBook::Preview;
};

}  // namespace zantle
