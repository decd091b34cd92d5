#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "module_interface.h"
#include "verbs.h"
#include "verbs_module.h"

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

// convert runs in the program itself; the other verbs come from the verbs
// module.
design::Verb ToolVerb(const std::string& name) {
  if (name == "convert") return design::Convert;
  for (const std::string_view verb : design::kModuleVerbNames)
    if (verb == name) return design::RunFromModule;
  return nullptr;
}
}  // namespace

int main(int argc, char** argv) {
  KeepStandardDescriptorsClosed();
  TakeWriteLimitsAsErrors();
  return design::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr, ToolVerb);
}
