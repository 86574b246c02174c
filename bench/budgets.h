// The time and memory budgets of the benchmark rows, and the console reporter that
// checks them once every row has run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace zantle::bench {

// What a budget limits.
enum class Measure {
  CpuTime,   // CPU time per operation: the work done on one core, whatever else runs there
  RealTime,  // real time per operation, for rows that time a child process by hand
  Counter,   // a user counter of the row
};

// One budget: the row's `measure` (or its counter `counter`) must stay below `limit`,
// given in `unit` ("ns", "us", "ms" for times; the counter's own unit otherwise).
struct Budget {
  std::string Row;  // the registered benchmark name
  Measure What = Measure::CpuTime;
  double Limit = 0;
  std::string Unit;
  std::string Counter;
};

const std::vector<Budget>& Budgets();

// The row that measures the machine rather than the program. Each time budget is
// scaled by its CPU time in the same run against kCalibrationReferenceNs, its time
// on the machine the budgets were set on; a faster machine keeps the budgets as
// listed. Counters (memory) are not scaled.
inline constexpr char kCalibrationRow[] = "Calibration/Reference";
extern const double kCalibrationReferenceNs;

// The factor the time budgets are multiplied by, for a calibration row that took
// `calibrationNs` (0 when it did not run: the budgets as listed).
double BudgetScale(double calibrationNs);

// Prints Google Benchmark's usual table, then one line per budget with the measured
// figure: the median of the repetitions when there are several, else the single
// run. Rows left out by a filter are listed as not run and do not fail.
class BudgetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;
  // False when a measured row was over its budget or ended with an error.
  bool Passed() const { return passed_; }

 private:
  struct Measured {
    double RealNs = 0;
    double CpuNs = 0;
    std::map<std::string, double> Counters;
    bool FromMedian = false;
    std::string Error;
  };
  std::map<std::string, Measured> rows_;
  bool passed_ = true;
};

}  // namespace zantle::bench
