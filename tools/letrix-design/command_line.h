#pragma once
// The tool's command line: a verb, its operands and options.
#include <optional>
#include <string>
#include <vector>

namespace design {

struct CommandLine {
  std::string verb;
  std::vector<std::string> operands;
  std::optional<std::string> output;  // -o
  std::optional<std::string> to;      // --to text|binary
  std::optional<std::string> fonts;   // --fonts DIR
  bool exact = false;                 // --exact: text in our exact notation
  bool help = false;
};

// Throws UsageError for an unknown option or a missing option value.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

struct UsageError {
  std::string message;
};

extern const char* const kUsage;

}  // namespace design
