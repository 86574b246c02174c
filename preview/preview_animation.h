// The preview animation as the preview window plays it, as whole frames: 16 ticks
// of 110 ms, each the top row over the lower row of the bands the window shows at
// that counter, every strip pixel a zoom x zoom square. The editor's animation
// export and zantle-cli preview write it through the one GIF encoder, so that both
// give the same bytes for the same slots, palettes and zoom.
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

#include "core/state.h"
#include "preview/gif_encoder.h"

namespace zantle {

inline constexpr int kPreviewFrames = 16;  // PreviewCounter 0-15
inline constexpr int kPreviewTickMs = 110;
// The preview shows each strip pixel as a square of 1 to kMaxPreviewZoom pixels.
inline constexpr int kMaxPreviewZoom = 4;

// Frame `counter` (0-15) from a strip of `stripWidth` x 576 pixels (as
// BuildPictureStrip makes it): TopBand over LowerBand, each pixel a `zoom` x `zoom`
// square; stripWidth zoom x 64 zoom pixels, (x, y) at x + stripWidth zoom y.
std::vector<Rgb> AnimationFrame(const Rgb* strip, int stripWidth, int counter, int zoom);

// The preview of the eight slots of Arrows at `zoom` (1 to kMaxPreviewZoom; others
// are taken to the nearer end) as a looping GIF of kPreviewFrames frames.
std::optional<GifError> PreviewGif(const AppState& state, int zoom, QByteArray& out);

}  // namespace zantle
