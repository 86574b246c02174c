// The preview rows: rendering the strip (the model alone, and as the preview window
// does when it is made), one timer tick of the shown preview window, and one of the
// live view.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/fixtures.h"
#include "preview/preview_strip.h"
#include "ui/live_view_window.h"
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

// Tick(): the counter advances and the box repaints at once from the strip, on a
// screen of `ratio` device pixels per pixel.
void Ticks(benchmark::State& st, qreal ratio) {
  const auto state = StartedState();
  if (!state) return st.SkipWithError("start-up failed");
  PreviewWindow window(*state, {});
  if (!PlaceOnScreenOfRatio(&window, ratio)) return st.SkipWithError("no screen of that ratio");
  window.show();
  if (!WaitExposed(&window)) return st.SkipWithError("the preview window was not exposed");
  if (!qFuzzyCompare(window.devicePixelRatioF(), ratio)) {
    return st.SkipWithError("the preview window is not on the screen of that ratio");
  }
  PaintCounter paints(window.Bands());
  long ticks = 0;
  for (auto _ : st) {
    window.Tick();
    ++ticks;
  }
  if (paints.Count() < ticks) st.SkipWithError("a tick did not repaint the box");
}

void Tick(benchmark::State& st) {
  Ticks(st, 1);
}
BENCHMARK(Tick)->Name("Preview/Tick")->Unit(benchmark::kMicrosecond);

// At 200 %: each paint stretches the two bands to 512 x 128 device pixels.
void Tick2x(benchmark::State& st) {
  Ticks(st, 2);
}
BENCHMARK(Tick2x)->Name("Preview/Tick2x")->Unit(benchmark::kMicrosecond);

// One tick of the live view at its first size (each canvas pixel 2 x 2): the counter
// moves on and the two rows repaint at once from the canvas's strip.
void LiveViewTick(benchmark::State& st) {
  const auto state = StartedState();
  if (!state) return st.SkipWithError("start-up failed");
  LiveViewWindow view(*state, {}, nullptr);
  view.SetZoom(2);
  view.show();
  if (!WaitExposed(&view)) return st.SkipWithError("the live view was not exposed");
  PaintCounter paints(view.Bands());
  long ticks = 0;
  for (auto _ : st) {
    view.ShowCounter(static_cast<int>(++ticks % 16));
  }
  if (paints.Count() < ticks) st.SkipWithError("a tick did not repaint the live view");
}
BENCHMARK(LiveViewTick)->Name("LiveView/Tick")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zantle::bench
