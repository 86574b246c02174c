// The calibration row: a fixed piece of the kind of work the other rows do, in no
// code of the program, so that it measures the machine and not a change. A 32 x 32
// picture of colour codes is looked up in a palette and stretched four times into
// a 128 x 128 image of 32-bit pixels (as the view and the preview paint), then
// folded into one number pixel by pixel (a chain of multiplications, as the
// model's loops are chains of dependent steps). The budgets are scaled by its
// time against its reference figure (budgets.cpp).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "bench/budgets.h"

namespace zantle::bench {
namespace {

constexpr int kSide = 32;
constexpr int kStretch = 4;
constexpr int kImageSide = kSide * kStretch;

void Calibrate(benchmark::State& st) {
  std::array<std::uint8_t, kSide * kSide> picture{};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) picture[y * kSide + x] = (x * 7 + y * 13) % 14;
  }
  std::array<std::uint32_t, 16> palette{};
  for (std::uint32_t i = 0; i < palette.size(); ++i) palette[i] = 0xFF000000u | (i * 0x111111u);
  std::vector<std::uint32_t> image(kImageSide * kImageSide);
  for (auto _ : st) {
    benchmark::DoNotOptimize(picture.data());
    for (int y = 0; y < kImageSide; ++y) {
      const std::uint8_t* codes = picture.data() + (y / kStretch) * kSide;
      std::uint32_t* out = image.data() + y * kImageSide;
      for (int x = 0; x < kImageSide; ++x) out[x] = palette[codes[x / kStretch]];
    }
    std::uint32_t sum = 0;
    for (const std::uint32_t pixel : image) sum = sum * 31 + pixel;
    benchmark::DoNotOptimize(sum);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Calibrate)->Name(kCalibrationRow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zantle::bench
