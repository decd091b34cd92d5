/*
 * Runs the registered benchmarks and turns their times into an exit status. ReportRuns passes the
 * runs on to the usual table and keeps the shortest time under each name; PrintRatios needs these
 * times, so it comes after the runs. The status is 0 when every goal is met, 1 when one is missed
 * or not measured, and 2 for an unknown argument.
 */
#include "ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include <unistd.h>

namespace bench {

// Colours only on a terminal, so that a saved report stays plain text.
RatioReporter::RatioReporter(std::vector<Goal> goals)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular), FGoals(std::move(goals)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Means and medians over repetitions are not runs of their own, and zero iterations would be a
    // division by zero below.
    if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
    const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
    // The bare function name lacks suffixes such as the iteration count, so it matches the names
    // in the goals.
    const std::string name = run.run_name.function_name;
    const auto known = FSeconds.find(name);
    FSeconds[name] = known == FSeconds.end() ? seconds : std::min(known->second, seconds);
  }
}

bool RatioReporter::PrintRatios(std::ostream& out) const {
  bool allMet = true;
  out << "\nratios (fastest repetition of each):\n";
  for (const Goal& goal : FGoals) {
    const auto subject = FSeconds.find(goal.subject), anchor = FSeconds.find(goal.anchor);
    // A benchmark left out by a filter on the command line also ends here and fails the
    // comparison.
    if (subject == FSeconds.end() || anchor == FSeconds.end()) {
      out << "  " << goal.subject << " / " << goal.anchor << ": not measured\n";
      allMet = false;
      continue;
    }
    const double ratio = subject->second / anchor->second;
    const bool met = ratio <= goal.most;
    allMet = allMet && met;
    char line[256];
    std::snprintf(line, sizeof line, "  %s / %s = %.3f  (goal at most %.2f: %s)\n", goal.subject.c_str(),
                  goal.anchor.c_str(), ratio, goal.most, met ? "met" : "MISSED");
    out << line;
  }
  return allMet;
}

int RunAndCompare(int argc, char** argv, std::vector<Goal> goals) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  RatioReporter reporter(std::move(goals));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.PrintRatios(std::cout) ? 0 : 1;
}

}  // namespace bench
