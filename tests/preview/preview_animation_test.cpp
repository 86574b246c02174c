#include "preview/preview_animation.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "preview/preview_strip.h"

namespace zantle::testing {
namespace {

// Every pixel of a frame is the strip pixel under it: the band the preview shows in
// that row at that counter, each strip pixel a zoom x zoom square. A strip of
// distinct numbers shows any pixel taken from the wrong place.
TEST(PreviewAnimation, FramesAreTheShownBandsEnlarged) {
  for (const int width : {kSide, kStripWidth}) {
    std::vector<Rgb> strip(static_cast<size_t>(width) * kStripHeight);
    std::iota(strip.begin(), strip.end(), Rgb{1});
    for (const int zoom : {1, 2, 4}) {
      for (const int counter : {0, 1, 15}) {
        SCOPED_TRACE(::testing::Message() << width << " " << zoom << " " << counter);
        const std::vector<Rgb> frame = AnimationFrame(strip.data(), width, counter, zoom);
        ASSERT_EQ(frame.size(), static_cast<size_t>(width * zoom) * 2 * kBandHeight * zoom);
        int wrong = 0;
        for (int y = 0; y < 2 * kBandHeight * zoom; ++y) {
          const int row = y / zoom;
          const int band = row < kBandHeight ? TopBand(counter) : LowerBand(counter);
          for (int x = 0; x < width * zoom; ++x) {
            const Rgb want = strip[x / zoom + width * (kBandHeight * band + row % kBandHeight)];
            wrong += frame[x + width * zoom * y] != want;
          }
        }
        EXPECT_EQ(wrong, 0);
      }
    }
  }
}

}  // namespace
}  // namespace zantle::testing
