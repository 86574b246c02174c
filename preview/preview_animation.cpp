/*
 * Turns the rendered preview strip into a looping GIF. PreviewGif builds the strip once. For each
 * counter, AnimationFrame stacks the counter's top band over its lower band and widens every pixel
 * into a zoom square. The frames then go to EncodeLoopingGif.
 */
#include "preview/preview_animation.h"

#include <algorithm>

#include "preview/preview_strip.h"

namespace zantle {

std::vector<Rgb> AnimationFrame(const Rgb* strip, int stripWidth, int counter, int zoom) {
  const int width = stripWidth * zoom;
  std::vector<Rgb> frame(static_cast<size_t>(width) * 2 * kBandHeight * zoom);
  const int bands[2] = {TopBand(counter), LowerBand(counter)};
  Rgb* out = frame.data();
  for (const int band : bands) {
    for (int y = 0; y < kBandHeight; ++y) {
      const Rgb* source = strip + stripWidth * (kBandHeight * band + y);
      Rgb* first = out;
      for (int x = 0; x < stripWidth; ++x) out = std::fill_n(out, zoom, source[x]);
      // Each further row of a zoomed pixel row copies the row just written, so with zoom 3 one
      // source row yields three identical output rows.
      for (int k = 1; k < zoom; ++k) out = std::copy(first, first + width, out);
    }
  }
  return frame;
}

std::optional<GifError> PreviewGif(const AppState& state, int zoom, QByteArray& out) {
  zoom = std::clamp(zoom, 1, kMaxPreviewZoom);
  std::vector<Rgb> strip(kStripWidth * kStripHeight);
  BuildPreviewStrip(state, strip.data());
  GifAnimation animation{kStripWidth * zoom, 2 * kBandHeight * zoom, kPreviewTickMs / 10, {}};
  for (int n = 0; n < kPreviewFrames; ++n) {
    animation.Frames.push_back(AnimationFrame(strip.data(), kStripWidth, n, zoom));
  }
  return EncodeLoopingGif(animation, out);
}

}  // namespace zantle
