#pragma once
// The tool's verbs. Each returns the exit status and throws Exception or
// UsageError for what it cannot do; outputs are written whole or not at all.
#include <ostream>
#include <string>
#include <vector>

#include "command_line.h"

namespace design {

// Where a verb reports: "-o -" writes to out, messages go to err.
struct Streams {
  std::ostream& out;
  std::ostream& err;
};

int Convert(const CommandLine& cmd, Streams io);
int Resave(const CommandLine& cmd, Streams io);
int Render(const CommandLine& cmd, Streams io);
int Build(const CommandLine& cmd, Streams io);
int Extract(const CommandLine& cmd, Streams io);
int Fonts(const CommandLine& cmd, Streams io);

// Writes the output the command line names: a file, atomically, or out for "-".
void WriteOutput(const std::string& path, const std::string& bytes, Streams io);

// Runs the verb the command line names, reporting errors on err.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace design
