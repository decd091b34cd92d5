#pragma once
// The tool's verbs. Each returns the exit status and throws Exception or
// UsageError for what it cannot do; outputs are written whole or not at all.
#include <ostream>
#include <string>
#include <vector>

#include "command_line.h"
#include <letrix/designing/design_host.h>
#include <letrix/designing/file_io.h>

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

// The one input, a file or "-" for standard input, opened for designing.
Document OpenInput(const CommandLine& cmd);
// The -o value; a usage error without one.
const std::string& Output(const CommandLine& cmd);

// Writes the output the command line names: a file, safely (file_io.h), or
// out for "-" and the other names of standard output.
void WriteOutput(const std::string& path, std::string bytes, Streams io);
// The same made by produce: into the file as it goes, never held whole.
void WriteOutput(const std::string& path, const PendingFile::Producer& produce, Streams io);
// Flushes out; throws Exception "cannot write standard output: ..." when any
// write to it failed.
void CheckStandardOutput(std::ostream& out);

using Verb = int (*)(const CommandLine& cmd, Streams io);
// The verb of a name, or nullptr for a name that is none.
using VerbFinder = Verb (*)(const std::string& name);
// Every verb, run here.
Verb AnyVerb(const std::string& name);

// Runs the verb the command line names, as find gives it, reporting errors
// on err.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, VerbFinder find = AnyVerb);

}  // namespace design
