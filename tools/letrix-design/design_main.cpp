#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "verbs.h"

namespace {
// A standard descriptor left closed would be taken by the next file opened,
// and output meant for it would land there. Taken by /dev/null opened the
// other way round, it stays unusable, so that writing to it fails as it should.
void KeepStandardDescriptorsClosed() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
}

// A reader gone or a file-size limit reached is a failed write, reported as
// one, rather than the end of the process without a word.
void TakeWriteLimitsAsErrors() {
  for (const int signal : {SIGPIPE, SIGXFSZ}) ::signal(signal, SIG_IGN);
}
}  // namespace

int main(int argc, char** argv) {
  KeepStandardDescriptorsClosed();
  TakeWriteLimitsAsErrors();
  return design::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
