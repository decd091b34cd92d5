#pragma once
// The tool's side of its verbs module (module_interface.h).
#include "verbs.h"

namespace design {

// Runs the command line's verb from the verbs module, loaded from beside
// the program, else from where the install puts it (the folder relative to
// the program, then the one of the configured prefix). Throws Exception
// naming what is missing or wrong when the module cannot be used.
int RunFromModule(const CommandLine& cmd, Streams io);

}  // namespace design
