// The eight arrows as one picture, read back: the picture that the image export
// writes for the eight arrows (256 x 32, the slots side by side in slot order) or
// a whole-number enlargement of it, taken into all eight slots at once.
#pragma once

#include <QString>

#include "canvas/image_codes.h"
#include "core/shell.h"
#include "core/state.h"

namespace zantle {

// True when a picture of `width` x `height` pixels has the size of the eight
// arrows side by side, 256 x 32 or k times that either way (k up to 32).
bool IsArrowSetSize(int width, int height);

// Asks (cancel the default) whether to replace the eight slots, naming them, in a
// box titled `title`; yes writes each slot as a SET would (Dirty, thumbnails, slot
// marks). The canvas and its history are not touched. A picture of the set's size
// whose enlarged dots do not each hold one colour is refused in a message box.
// True when the slots took the picture.
bool ImportArrowSet(AppState& state, Shell& shell, const RgbaImage& image, const QString& title);

}  // namespace zantle
