#include "preview/preview_strip.h"

#include "preview/platform_colour.h"
#include "preview/preview_colour.h"

namespace zantle {

int BandFrame(int band) {
  if (band == 0) return 50;
  if (band == 1) return 51;
  return 3 * (band - 2);
}

std::array<Rgb, 256> FrameColours(const AppState& state, int frame) {
  std::array<Rgb, 256> colours{};
  for (int code = 0; code < 256; ++code) {
    colours[code] = PlatformToRgb(PreviewColour(state, frame, code));
  }
  return colours;
}

// Each band's colours are looked up once for every possible byte value, so the
// result equals PreviewColour pixel by pixel at one table load per pixel. Writes
// go in strip order (row by row) for the cache.
void BuildPictureBand(const AppState& state, const Picture* pictures, int count, int band,
                      Rgb* strip) {
  const int width = kSide * count;
  const std::array<Rgb, 256> colours = FrameColours(state, BandFrame(band));
  for (int y = 0; y < kBandHeight; ++y) {
    Rgb* row = strip + width * (kBandHeight * band + y);
    for (int a = 0; a < count; ++a) {
      const ColourIndex* source = pictures[a].data() + PixelIndex(0, y);
      Rgb* target = row + kSide * a;
      for (int x = 0; x < kSide; ++x) target[x] = colours[source[x]];
    }
  }
}

void BuildPictureStrip(const AppState& state, const Picture* pictures, int count, Rgb* strip) {
  for (int band = 0; band < kBandCount; ++band) {
    BuildPictureBand(state, pictures, count, band, strip);
  }
}

void BuildPreviewStrip(const AppState& state, Rgb* strip) {
  BuildPictureStrip(state, state.Arrows.data(), kSlots, strip);
}

int TopBand(int counter) {
  return counter % 4 == 0 ? 1 : 0;
}
int LowerBand(int counter) {
  return 2 + counter;
}

void AdvancePreviewCounter(AppState& state) {
  state.PreviewCounter += 1;
  if (state.PreviewCounter > 15) state.PreviewCounter -= 16;
}

}  // namespace zantle
