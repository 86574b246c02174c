// The preview rows: rendering the strip (the model alone, and as the preview window
// does when it is made) and one timer tick of the shown preview window.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/fixtures.h"
#include "preview/preview_strip.h"
#include "ui/preview_window.h"

namespace zantle::bench {
namespace {

void BuildStrip(benchmark::State& st) {
  const auto state = StartedState();
  if (!state) return st.SkipWithError("start-up failed");
  std::vector<Rgb> strip(kStripWidth * kStripHeight);
  for (auto _ : st) {
    BuildPreviewStrip(*state, strip.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BuildStrip)->Name("Preview/BuildStrip")->Unit(benchmark::kMicrosecond);

// Making the preview window renders its strip image; the window is not shown.
void StripInWindow(benchmark::State& st) {
  const auto state = StartedState();
  if (!state) return st.SkipWithError("start-up failed");
  for (auto _ : st) {
    PreviewWindow window(*state, {});
    benchmark::DoNotOptimize(window.Strip().constBits());
  }
}
BENCHMARK(StripInWindow)->Name("Preview/StripInWindow")->Unit(benchmark::kMicrosecond);

// Tick(): the counter advances and the box repaints at once from the strip.
void Tick(benchmark::State& st) {
  const auto state = StartedState();
  if (!state) return st.SkipWithError("start-up failed");
  PreviewWindow window(*state, {});
  window.show();
  if (!WaitExposed(&window)) return st.SkipWithError("the preview window was not exposed");
  PaintCounter paints(window.Bands());
  long ticks = 0;
  for (auto _ : st) {
    window.Tick();
    ++ticks;
  }
  if (paints.Count() < ticks) st.SkipWithError("a tick did not repaint the box");
}
BENCHMARK(Tick)->Name("Preview/Tick")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zantle::bench
