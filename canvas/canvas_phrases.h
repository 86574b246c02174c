// What the canvas level says; the wording level words it (wording/canvas_words.cpp).
#pragma once

#include "core/words.h"

namespace zantle {

enum class CanvasPhrase : int {
  // A press on the canvas while GET (SET) waits for a thumbnail.
  ArmedPressGet,
  ArmedPressSet,
  PictureSize,      // %1 the width, %2 the height (in dots)
  ImageNotBlocks,   // %1 the picture's size, %2 its enlargement
  ImageEmpty,       // the picture has no dot at all
  ImageWrongSize,   // %1 the picture's size
  ImageSizesTaken,  // the sizes taken, one a line; %1 the side of the largest
  Pasted,           // a picture was pasted
  PastePlaced,      // %1 the picture's size: placed as a floating selection
  PasteScaled,      // %1 the picture's size, %2 the divisor
  PasteTaken,       // %1 the picture's size
  ReplaceColourTitle,
  ReplaceColourText,
  // The help text of a colour code.
  ColourClear,   // code 0
  ColourBlack,   // code 1
  ColourBlink1,  // codes 2-4, white for 3/4, 2/4, 1/4 of a beat
  ColourBlink2,
  ColourBlink3,
  ColourRainbow,  // %1 the code (5-13), %2 its place among the rainbow colours (1-9)
};
template <>
struct PhraseBookOf<CanvasPhrase> {
  static constexpr PhraseBook value = PhraseBook::Canvas;
};

}  // namespace zantle
