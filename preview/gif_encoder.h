// A looping animated GIF89a from whole frames of #RRGGBB pixels (giflib). The
// editor's animation export and zantle-cli preview both write through it.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "core/state.h"

namespace zantle {

struct GifAnimation {
  int Width = 0;
  int Height = 0;
  int DelayCentiseconds = 0;             // how long each frame shows
  std::vector<std::vector<Rgb>> Frames;  // each Width * Height, pixel (x, y) at x + Width * y
};

// Why a GIF could not be made: the frames use more than 256 colours (Detail is
// their number), or the encoder failed (Detail is giflib's reason, in English).
struct GifError {
  enum Kind { TooManyColours, Encoder } What = Encoder;
  QString Detail;
};

// Encodes the frames with one global colour table of the colours they use, in
// ascending #RRGGBB order, and the NETSCAPE2.0 extension that loops forever. The
// same frames always give the same bytes.
std::optional<GifError> EncodeLoopingGif(const GifAnimation& animation, QByteArray& out);

}  // namespace zantle
