#pragma once
// The authoring tool's verbs run in this process, as its command line runs
// them: the exit status and what it wrote. A --fonts folder it was given is
// removed again afterwards, as it would be at the end of a process.
#include <string>
#include <vector>

struct VerbsRun {
  int status;
  std::string out, err;
};

VerbsRun RunVerbs(const std::vector<std::string>& args);
