// The benchmark program: Google Benchmark's own flags, the usual table, then the
// budget lines. Exits with 1 when a budget was missed or a row failed.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/budgets.h"
#include "bench/fixtures.h"

int main(int argc, char** argv) {
  // Headless unless a platform was asked for; the window rows paint through the
  // same widget code on any platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  zantle::bench::BudgetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  zantle::bench::ReleaseWindow();
  benchmark::Shutdown();
  return reporter.Passed() ? 0 : 1;
}
