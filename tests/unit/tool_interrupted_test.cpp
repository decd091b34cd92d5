// A tool killed while it writes leaves the previous output intact: the file
// holds either the old bytes or the complete new ones, never a mixture; a
// termination signal also removes its unfinished file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "file_io.h"
#include "tool_process.h"

namespace fs = std::filesystem;

namespace {

// The tool's standard error goes to errPath, to be shown only if the test
// fails: each of its runs warns of the faces it stands in for.
pid_t Start(const std::vector<std::string>& args, const std::string& errPath) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (err < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(126);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}

TEST(ToolInterrupted, SigkillAtAnyMomentLeavesTheOldOrTheNewFile) {
  const fs::path dir = fs::temp_directory_path() / ("letrix-kill-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string out = (dir / "Form1.bin").string();
  const std::string errPath = (dir / "stderr.txt").string();
  std::ofstream{errPath};  // there even for a run killed before it opens it
  const std::string tool = ToolPath();
  const std::string source = std::string(LETRIX_SOURCE_DIR) + "/demo/Form1.txt";
  const std::string previous = "the previous file";
  const ToolRun built = RunTool({"build", source, "-o", (dir / "complete.bin").string()});
  ASSERT_EQ(built.exitCode, 0) << built.err;
  const std::string complete = design::ReadFile((dir / "complete.bin").string());

  std::mt19937 random(20261218);
  std::uniform_int_distribution<int> delayMicroseconds(0, 60000);
  int killedBeforeTheEnd = 0;
  for (int run = 0; run < 40; ++run) {
    std::ofstream(out, std::ios::binary | std::ios::trunc) << previous;
    const pid_t pid = Start({tool, "build", source, "-o", out}, errPath);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    killedBeforeTheEnd += WIFSIGNALED(status);
    const std::string now = design::ReadFile(out);
    ASSERT_TRUE(now == previous || now == complete) << "run " << run << ": " << now.size() << " bytes; the tool said:\n"
                                                    << design::ReadFile(errPath);
  }
  EXPECT_GT(killedBeforeTheEnd, 0);
  fs::remove_all(dir);
}

// Waits for the tool to make a file beside output, its temporary, and
// returns its name; empty after 20 s without one.
std::string AwaitTemporary(int watch, const std::string& output) {
  alignas(inotify_event) char buffer[4096];
  pollfd ready{watch, POLLIN, 0};
  while (::poll(&ready, 1, 20000) == 1) {
    const ssize_t n = ::read(watch, buffer, sizeof buffer);
    if (n <= 0) return {};
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      const std::string name = event->len > 0 ? event->name : "";
      if (!name.empty() && name != output) return name;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return {};
}

class ToolSignalled : public ToolFolderTest {};

TEST_F(ToolSignalled, ATerminationSignalDuringAWriteRemovesTheUnfinishedFile) {
  // A picture of 85 MB, so that the write lasts long enough to be hit.
  Write("big.txt",
        "object Form1: TForm1\n  object Letrix1: TLetrix\n    Titre = 'WWWWWWWWWWWW'\n"
        "    Font.Height = -1500\n  end\nend\n");
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    Write("big.bin", "previous");
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(watch, FDir.c_str(), IN_CREATE), 0);
    std::string unfinished;
    const ToolRun run = RunTool({"build", Path("big.txt"), "-o", Path("big.bin")}, {.whileRunning = [&](pid_t pid) {
                                  unfinished = AwaitTemporary(watch, "big.bin");
                                  ::kill(pid, signal);
                                }});
    ::close(watch);
    EXPECT_EQ(unfinished.rfind("big.bin.unfinished-", 0), 0u) << unfinished;
    EXPECT_EQ(run.signal, signal) << "ended by the signal, as without the tool's cleanup";
    EXPECT_EQ(Read("big.bin"), "previous");
    for (const auto& entry : fs::directory_iterator(FDir))
      EXPECT_EQ(entry.path().string().find(".unfinished-"), std::string::npos) << entry.path();
  }
}

}  // namespace
