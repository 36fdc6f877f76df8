/*
 * Stores successful runs' times by name as they are reported and prints ratios only at the end, so
 * a baseline may run after its benchmark.
 */
#include "bench/RatioReporter.h"

#include <cstdio>

namespace bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  // The adjusted time is in the run's own unit, so paired benchmarks must share one; a repeated
  // name keeps its last time.
  for (const Run& r : runs)
    if (!r.error_occurred) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
  ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  for (const auto& [name, base] : ratios_) {
    if (!name.empty()) {
      Print(name, base);
      continue;
    }
    // The baseline is listed too, as 1.00.
    for (const auto& entry : times_) Print(entry.first, base);
  }
}

void RatioReporter::Print(const std::string& name, const std::string& base) const {
  auto a = times_.find(name), b = times_.find(base);
  if (a == times_.end() || b == times_.end() || b->second <= 0) return;
  std::printf("%-26s %8.2f x %s\n", name.c_str(), a->second / b->second, base.c_str());
}

}  // namespace bench
