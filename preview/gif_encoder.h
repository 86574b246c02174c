// A looping animated GIF89a from whole frames of #RRGGBB pixels.
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

#include "cli/messages.h"
#include "core/state.h"

namespace zantle::cli {

struct GifAnimation {
  int Width = 0;
  int Height = 0;
  int DelayCentiseconds = 0;             // how long each frame shows
  std::vector<std::vector<Rgb>> Frames;  // each Width * Height, pixel (x, y) at x + Width * y
};

// Encodes the frames with one global colour table of the colours they use and
// the NETSCAPE2.0 extension that loops forever. Fails when the frames use more
// than 256 colours or the encoder reports an error.
std::optional<Failure> EncodeLoopingGif(const GifAnimation& animation, QByteArray& out);

}  // namespace zantle::cli
