#include "bench/budgets.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace zantle::bench {

namespace {

double NsPer(const std::string& unit) {
  if (unit == "us") return 1e3;
  if (unit == "ms") return 1e6;
  if (unit == "s") return 1e9;
  return 1.0;
}

std::string Figure(double value, const std::string& unit) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3g %s", value, unit.c_str());
  return text;
}

}  // namespace

// Calibration/Reference on one core of the machine the budgets below were set on
// (docs/performance.md says how it was measured).
const double kCalibrationReferenceNs = 23000;

double BudgetScale(double calibrationNs) {
  return std::max(1.0, calibrationNs / kCalibrationReferenceNs);
}

const std::vector<Budget>& Budgets() {
  // The waits the user notices, on one core of the project's build machine (the
  // times are scaled on a slower one, see BudgetScale): about
  // twice each row's measured median (docs/performance.md), so that a regression of
  // a few tens of per cent already shows. Rows whose old budget was under twice the
  // median keep it.
  static const std::vector<Budget> budgets = {
      {"Card/FindPaintSave", Measure::CpuTime, 60, "ns", ""},
      {"Card/DecodeEncode", Measure::CpuTime, 1, "us", ""},
      {"Canvas/ShapeDragMove", Measure::CpuTime, 100, "us", ""},
      {"Canvas/ShapeDragMoveGrid", Measure::CpuTime, 100, "us", ""},
      {"Canvas/ShapeDragMove2x", Measure::CpuTime, 100, "us", ""},
      {"Canvas/FreehandMove", Measure::CpuTime, 50, "us", ""},
      {"Canvas/FloodFillFullCanvas", Measure::CpuTime, 9, "us", ""},
      // Symmetric drawing (both modes) keeps the budgets of the same rows without it.
      {"Canvas/ShapeDragMoveSymmetric", Measure::CpuTime, 100, "us", ""},
      // Moving a selection or a floating paste keeps the budget of a shape drag.
      {"Canvas/SelectionDragMove", Measure::CpuTime, 100, "us", ""},
      {"Canvas/FloatingPasteMove", Measure::CpuTime, 100, "us", ""},
      {"Canvas/FreehandMoveSymmetric", Measure::CpuTime, 50, "us", ""},
      {"Canvas/FloodFillSymmetric", Measure::CpuTime, 9, "us", ""},
      // With the live view open the moves keep the budgets of the rows without it.
      {"Canvas/ShapeDragMoveLiveView", Measure::CpuTime, 100, "us", ""},
      {"Canvas/FreehandMoveLiveView", Measure::CpuTime, 50, "us", ""},
      {"Canvas/RotateRight", Measure::CpuTime, 1.5, "us", ""},
      {"Canvas/MoveLeft", Measure::CpuTime, 1.6, "us", ""},
      {"Preview/BuildStrip", Measure::CpuTime, 90, "us", ""},
      {"Preview/StripInWindow", Measure::CpuTime, 170, "us", ""},
      {"Preview/Tick", Measure::CpuTime, 12, "us", ""},
      {"Preview/Tick2x", Measure::CpuTime, 50, "us", ""},
      // The live view's tick keeps the preview's.
      {"LiveView/Tick", Measure::CpuTime, 12, "us", ""},
      {"StartUp/offscreen", Measure::RealTime, 60, "ms", ""},
      {"StartUp/offscreen", Measure::Counter, 60, "MB", "peak_MB"},
      {"StartUp/xcb", Measure::RealTime, 130, "ms", ""},
      {"StartUp/xcb", Measure::Counter, 60, "MB", "peak_MB"},
  };
  return budgets;
}

void BudgetReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    const std::string row = run.run_name.function_name;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Aggregate && !median) continue;
    Measured& m = rows_[row];
    if (run.error_occurred) {
      m.Error = run.error_message;
      continue;
    }
    // A median wins over the single repetitions it summarises.
    if (m.FromMedian && !median) continue;
    m.FromMedian = median;
    const double toNs = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    m.RealNs = run.GetAdjustedRealTime() * toNs;
    m.CpuNs = run.GetAdjustedCPUTime() * toNs;
    m.Counters.clear();
    for (const auto& [name, counter] : run.counters) m.Counters[name] = counter.value;
  }
}

void BudgetReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  char line[320];
  const auto calibration = rows_.find(kCalibrationRow);
  const bool calibrated = calibration != rows_.end() && calibration->second.Error.empty() &&
                          calibration->second.CpuNs > 0;
  const double calibrationNs = calibrated ? calibration->second.CpuNs : 0;
  const double scale = BudgetScale(calibrationNs);
  if (calibrated) {
    std::snprintf(line, sizeof line,
                  "\nMachine: %s took %s against %s on the reference machine: ratio %.2f; "
                  "time budgets x %.2f\n",
                  kCalibrationRow, Figure(calibrationNs / 1e3, "us").c_str(),
                  Figure(kCalibrationReferenceNs / 1e3, "us").c_str(),
                  calibrationNs / kCalibrationReferenceNs, scale);
  } else {
    std::snprintf(line, sizeof line, "\nMachine: %s not run; time budgets as listed\n",
                  kCalibrationRow);
  }
  out << line;
  out << "Budgets (median of the repetitions; times per operation):\n";
  std::snprintf(line, sizeof line, "  %-30s %-8s %12s %12s   %-10s %-12s %s\n", "row", "measure",
                "real", "measured", "listed", "scaled", "verdict");
  out << line;
  int missed = 0;
  for (const Budget& budget : Budgets()) {
    const char* measure = budget.What == Measure::CpuTime    ? "cpu"
                          : budget.What == Measure::RealTime ? "real"
                                                             : budget.Counter.c_str();
    const std::string limit = "< " + Figure(budget.Limit, budget.Unit);
    // Only times depend on the machine's speed.
    const double effective = budget.What == Measure::Counter ? budget.Limit : budget.Limit * scale;
    const std::string scaled = "< " + Figure(effective, budget.Unit);
    const auto found = rows_.find(budget.Row);
    if (found == rows_.end()) {
      std::snprintf(line, sizeof line, "  %-30s %-8s %12s %12s   %-10s %-12s %s\n",
                    budget.Row.c_str(), measure, "-", "-", limit.c_str(), scaled.c_str(),
                    "not run");
      out << line;
      continue;
    }
    const Measured& m = found->second;
    const std::string real = Figure(m.RealNs / NsPer(budget.Unit), budget.Unit);
    std::string figure = "-";
    std::string verdict;
    if (!m.Error.empty()) {
      verdict = "FAILED: " + m.Error;
    } else {
      double value = 0;
      bool have = true;
      if (budget.What == Measure::CpuTime) {
        value = m.CpuNs / NsPer(budget.Unit);
      } else if (budget.What == Measure::RealTime) {
        value = m.RealNs / NsPer(budget.Unit);
      } else if (const auto c = m.Counters.find(budget.Counter); c != m.Counters.end()) {
        value = c->second;
      } else {
        have = false;
        verdict = "FAILED: the row has no counter " + budget.Counter;
      }
      if (have) {
        figure = Figure(value, budget.Unit);
        verdict = value < effective ? "ok" : "OVER BUDGET";
      }
    }
    if (verdict != "ok") ++missed;
    std::snprintf(line, sizeof line, "  %-30s %-8s %12s %12s   %-10s %-12s %s\n",
                  budget.Row.c_str(), measure, budget.What == Measure::Counter ? "" : real.c_str(),
                  figure.c_str(), limit.c_str(), scaled.c_str(), verdict.c_str());
    out << line;
  }
  // Failed rows without a budget fail the run as well.
  for (const auto& [row, m] : rows_) {
    bool budgeted = false;
    for (const Budget& budget : Budgets()) budgeted = budgeted || budget.Row == row;
    if (!budgeted && !m.Error.empty()) {
      out << "  " << row << ": FAILED: " << m.Error << "\n";
      ++missed;
    }
  }
  passed_ = missed == 0;
  if (passed_) {
    out << "All budgets met.\n";
  } else {
    out << missed << " budget(s) missed or row(s) failed; see the lines above.\n";
  }
}

}  // namespace zantle::bench
