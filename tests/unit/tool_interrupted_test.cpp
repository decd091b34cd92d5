// A tool killed while it writes leaves the previous output intact: the file
// holds either the old bytes or the complete new ones, never a mixture.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "file_io.h"

namespace fs = std::filesystem;

namespace {

pid_t Start(const std::vector<std::string>& args) {
  const pid_t pid = ::fork();
  if (pid == 0) {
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
  const std::string tool = std::string(LETRIX_BINARY_DIR) + "/bin/letrix-design";
  const std::string source = std::string(LETRIX_SOURCE_DIR) + "/demo/Form1.txt";
  const std::string previous = "the previous file";
  ASSERT_EQ(::system((tool + " build " + source + " -o " + (dir / "complete.bin").string()).c_str()), 0);
  const std::string complete = design::ReadFile((dir / "complete.bin").string());

  std::mt19937 random(20261218);
  std::uniform_int_distribution<int> delayMicroseconds(0, 60000);
  int killedBeforeTheEnd = 0;
  for (int run = 0; run < 40; ++run) {
    std::ofstream(out, std::ios::binary | std::ios::trunc) << previous;
    const pid_t pid = Start({tool, "build", source, "-o", out});
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    killedBeforeTheEnd += WIFSIGNALED(status);
    const std::string now = design::ReadFile(out);
    ASSERT_TRUE(now == previous || now == complete) << "run " << run << ": " << now.size() << " bytes";
  }
  EXPECT_GT(killedBeforeTheEnd, 0);
  fs::remove_all(dir);
}

}  // namespace
