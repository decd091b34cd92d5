// The program's entry: the window is built from its description and runs
// until it is closed.
#include <cstring>

#include "Unit1.h"
#include <letrix/core/standard_output.h>
#include <letrix/version.h>
#include <letrix/window/application.h>

namespace {
const char* const kUsage =
    "Usage: letrix-demo [--help | --version]\n"
    "  Shows the demonstration window of the picture component.\n";
}  // namespace

int main(int argc, char** argv) {
  // Answered before the window system is reached, so that they work anywhere.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
    return AnswerOnStandardOutput("letrix-demo", "letrix-demo " LETRIX_VERSION "\n");
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))
    return AnswerOnStandardOutput("letrix-demo", kUsage);
  Application.Initialize();
  Application.CreateForm(Form1);
  Application.Run();
  return 0;
}
