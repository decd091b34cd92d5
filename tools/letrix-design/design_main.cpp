#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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
// Every output is written and closed by now, so the process ends without
// taking its libraries down one by one (fontconfig's configuration alone
// costs as much to free as a font match), once what the streams hold is
// out. A leak checker is let see the usual end.
[[noreturn]] void EndWithoutTeardown(int status) {
#if defined(__SANITIZE_ADDRESS__)
  std::exit(status);
#else
  std::cout.flush();
  std::fflush(nullptr);
  std::_Exit(status);
#endif
}
}  // namespace

int main(int argc, char** argv) {
  KeepStandardDescriptorsClosed();
  TakeWriteLimitsAsErrors();
  const int status = design::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr, ToolVerb);
  EndWithoutTeardown(status);
}
