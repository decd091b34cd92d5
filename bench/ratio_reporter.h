#pragma once
// Prints the usual benchmark table, then each measured benchmark's time as a
// ratio to its anchor's, against the goal set for it.
#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

struct Goal {
  std::string subject;
  std::string anchor;
  double most;  // subject time / anchor time must stay at or below this
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<Goal> goals);
  void ReportRuns(const std::vector<Run>& runs) override;
  // One line per goal; false when a goal is missed or one of its two
  // benchmarks did not run.
  bool PrintRatios(std::ostream& out) const;

 private:
  std::vector<Goal> FGoals;
  std::map<std::string, double> FSeconds;  // per iteration, the fastest repetition
};

// Runs the registered benchmarks with this reporter; the exit status is 1
// when a goal is missed.
int RunAndCompare(int argc, char** argv, std::vector<Goal> goals);

}  // namespace bench
