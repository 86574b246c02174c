// The benchmark program: Google Benchmark's own flags, the usual table, then the
// budget lines. Exits with 1 when a budget was missed or a row failed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include "bench/budgets.h"
#include "bench/fixtures.h"

namespace {

// The headless platform says so whenever a shown window is raised or sized by hint;
// those lines would only break up the table. Every other message goes through.
QtMessageHandler previousHandler = nullptr;

void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("This plugin does not support"))) return;
  previousHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
  previousHandler = qInstallMessageHandler(QuietPlatformNotes);
  // Headless unless another platform was asked for, on two screens: an ordinary one,
  // where the rows run, and beside it one scaled to 200 % for the rows at 2x (Qt
  // paints its windows at two device pixels per pixel). The window rows paint
  // through the same widget code on any platform.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZANTLE_BENCH_SCREENS);
    qputenv("QT_SCREEN_SCALE_FACTORS", "ordinary=1;dense=2");
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  zantle::bench::BudgetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  zantle::bench::ReleaseWindow();
  benchmark::Shutdown();
  return reporter.Passed() ? 0 : 1;
}
