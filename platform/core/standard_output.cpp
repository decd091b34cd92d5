/*
 * Writes and flushes at once, since a buffered write may fail only at the flush.
 */
#include <letrix/core/standard_output.h>

#include <cerrno>
#include <cstring>
#include <iostream>

int AnswerOnStandardOutput(std::string_view program, std::string_view text) {
  // Cleared so that an older error is not reported.
  errno = 0;
  if (std::cout.write(text.data(), static_cast<std::streamsize>(text.size())).flush()) return 0;
  std::cerr << program << ": cannot write standard output: " << std::strerror(errno != 0 ? errno : EIO) << '\n';
  return 1;
}
