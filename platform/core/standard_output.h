#pragma once
// A program's answer on standard output (its --help or --version): a
// standard output that cannot take it (full, closed, a reader gone) is a
// failure, said on standard error, never a silent success.
#include <string_view>

// The exit status: 0 once text is written and flushed, 1 after saying why not.
int AnswerOnStandardOutput(std::string_view program, std::string_view text);
