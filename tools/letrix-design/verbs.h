#pragma once
// The tool's verbs. Each returns the exit status and throws Exception or
// UsageError for what it cannot do; outputs are written whole or not at all.
#include <ostream>

#include "command_line.h"

namespace design {

int Convert(const CommandLine& cmd);
int Resave(const CommandLine& cmd);
int Render(const CommandLine& cmd, std::ostream& err);
int Build(const CommandLine& cmd);
int Extract(const CommandLine& cmd);
int Fonts(const CommandLine& cmd, std::ostream& out);

// Runs the verb the command line names, reporting errors on err.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace design
