#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// The console report, then each listed benchmark's time as a ratio of its baseline's in the
// same run. A pair with an empty name compares every benchmark with that baseline.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  using Ratio = std::pair<std::string, std::string>;  // benchmark, baseline
  explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  void Print(const std::string& name, const std::string& base) const;

  std::vector<Ratio> ratios_;
  std::map<std::string, double> times_;
};

}  // namespace bench
