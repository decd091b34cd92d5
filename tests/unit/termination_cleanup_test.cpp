// A file registered for removal goes when a signal would end the process,
// and the process then ends by that signal; a signal it ignored from the
// start (nohup) or handles itself stays so.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <letrix/designing/termination_cleanup.h>

namespace {

namespace fs = std::filesystem;

extern "C" void HandledByTheProgram(int) {}

struct SignalCase {
  const char* name;
  int signal;
  void (*before)(int signal);  // what the process does with the signal before registering
  bool removed;
  bool ended;  // by the signal; else the process goes on and exits 0
};

void Nothing(int) {}
void Ignore(int signal) { ::signal(signal, SIG_IGN); }
void Handle(int signal) { ::signal(signal, HandledByTheProgram); }

TEST(TerminationCleanup, RemovesOnASignalThatEndsTheProcessAndLeavesIgnoredAndHandledOnesAlone) {
  const SignalCase cases[] = {
      {"hang-up at its default", SIGHUP, Nothing, true, true},
      {"terminate at its default", SIGTERM, Nothing, true, true},
      {"hang-up ignored from the start", SIGHUP, Ignore, false, false},
      {"terminate handled by the program", SIGTERM, Handle, false, false},
  };
  const fs::path file = fs::temp_directory_path() / ("letrix-cleanup-" + std::to_string(::getpid()));
  for (const SignalCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(file) << "unfinished";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      c.before(c.signal);
      const design::RemovedOnTermination removal(file.string());
      ::raise(c.signal);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(WIFSIGNALED(status), c.ended);
    if (c.ended) EXPECT_EQ(WTERMSIG(status), c.signal);
    else EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(fs::exists(file), !c.removed);
    fs::remove(file);
  }
}

}  // namespace
