/*
 * Runs the tool as a child process for the tests and gives each test a folder of its own. RunTool
 * opens the output files in a scratch folder, forks, and lets StartTool put the descriptors in
 * place and exec; AwaitEnd then waits with a time limit, and the captured files are read back into
 * a ToolRun. Descriptors are opened close-on-exec, so the tool keeps just the copies made as its
 * standard streams. ToolFolderTest creates its folder in SetUp, removes it in TearDown, and
 * resolves the names given to Write and Read inside it.
 */
#include "tool_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <pthread.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// In the child: only calls that are safe after fork, then exec.
[[noreturn]] void StartTool(const std::vector<std::string>& args, const ToolSetup& setup, int inputFd, int outFd,
                            int errFd) {
  ::umask(setup.umask);
  // The group goes first: once setuid has given up root, the process may no longer change its
  // group.
  if (setup.runAs && (::setgid(*setup.runAs) != 0 || ::setuid(*setup.runAs) != 0)) ::_exit(126);
  if (inputFd >= 0) ::dup2(inputFd, STDIN_FILENO);
  if (setup.stdoutAs == ToolStdout::Closed) ::close(STDOUT_FILENO);
  else ::dup2(outFd, STDOUT_FILENO);
  // An ignored signal stays ignored across exec, so the tool's write fails with "Broken pipe"
  // instead of SIGPIPE killing it before it can report anything.
  if (setup.stdoutAs == ToolStdout::PipeClosedEarly) ::signal(SIGPIPE, SIG_IGN);
  ::dup2(errFd, STDERR_FILENO);
  std::vector<char*> argv;
  const std::string tool = setup.program.value_or(ToolPath());
  argv.push_back(const_cast<char*>(tool.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

int OpenStdout(ToolStdout as, const std::string& capture) {
  if (as == ToolStdout::DevFull) return ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (as == ToolStdout::PipeClosedEarly) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return -1;
    ::close(ends[0]);
    // The read end is closed before the fork, so no process holds it and the tool's first write
    // already fails.
    return ends[1];
  }
  return ::open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

// A tool that hangs (on a FIFO, say) fails its test rather than stopping all.
int AwaitEnd(pid_t pid, bool& timedOut) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child still runs, and its pid once it has ended and
  // status is filled in.
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      // SIGKILL cannot be caught, so the wait above ends, and RunTool reports the signal along
      // with this flag.
      timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return status;
}

}  // namespace

std::string ToolPath() { return std::string(LETRIX_BINARY_DIR) + "/bin/letrix-design"; }

bool IsRoot() { return ::geteuid() == 0; }

// Returns a default ToolRun if the scratch folder or the input pipe cannot be made.
ToolRun RunTool(const std::vector<std::string>& args, const ToolSetup& setup) {
  char folder[] = "/tmp/letrix-tool-run-XXXXXX";
  if (::mkdtemp(folder) == nullptr) return {};
  const std::string outPath = std::string(folder) + "/out", errPath = std::string(folder) + "/err";
  const int outFd = OpenStdout(setup.stdoutAs, outPath);
  const int errFd = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // Left at -1 when no input is given, which tells StartTool to let the tool inherit the test's
  // standard input.
  int input[2] = {-1, -1};
  // Close-on-exec matters for the write end: a tool holding a copy of it would never see the end
  // of its own input.
  if (setup.input && ::pipe2(input, O_CLOEXEC) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) StartTool(args, setup, input[0], outFd, errFd);
  ::close(outFd);
  ::close(errFd);
  std::thread feed;
  if (setup.input) {
    ::close(input[0]);
    // A thread feeds it, so that a tool refusing early cannot block us.
    feed = std::thread([fd = input[1], bytes = *setup.input] {
      // A tool that stops reading must not end the test by SIGPIPE.
      sigset_t pipeSignal;
      sigemptyset(&pipeSignal);
      sigaddset(&pipeSignal, SIGPIPE);
      ::pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
      size_t done = 0;
      while (done < bytes.size()) {
        // A pipe may take fewer bytes than offered, so the loop goes on from done until all are
        // written or the write fails.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
      }
      ::close(fd);
    });
  }
  // Runs on the test's thread before the wait, so the minute's limit starts when it returns.
  if (setup.whileRunning) setup.whileRunning(pid);
  ToolRun run;
  const int status = AwaitEnd(pid, run.timedOut);
  // The tool has ended and its read end is closed, so a write still blocked in the thread fails
  // and the join returns.
  if (feed.joinable()) feed.join();
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.out = setup.stdoutAs == ToolStdout::Captured ? Slurp(outPath) : std::string();
  run.err = Slurp(errPath);
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  ::rmdir(folder);
  return run;
}

const std::string kForm1Bin = std::string(LETRIX_SOURCE_DIR) + "/demo/Form1.bin";
const std::string kForm1Txt = std::string(LETRIX_SOURCE_DIR) + "/demo/Form1.txt";

void ToolFolderTest::SetUp() {
  // The process id and test name keep tests that run at the same time in separate folders; a
  // leftover from an earlier process with the same id is removed first.
  FDir = std::filesystem::temp_directory_path() / ("letrix-files-" + std::to_string(::getpid()) + "-" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(FDir);
  std::filesystem::create_directories(FDir);
}

void ToolFolderTest::TearDown() {
  std::error_code ignored;
  // A test may have taken rights away from the folder, which would stop its removal. Errors are
  // ignored so that cleaning up does not throw.
  std::filesystem::permissions(FDir, std::filesystem::perms::all, ignored);
  std::filesystem::remove_all(FDir, ignored);
}

void ToolFolderTest::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << bytes;
}

std::string ToolFolderTest::Read(const std::string& name) const { return Slurp(Path(name)); }

// Uses lstat, so a symbolic link is described itself and not what it points to.
struct stat ToolFolderTest::Stat(const std::string& path) const {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

std::map<std::string, std::string> ToolFolderTest::Contents(const std::string& folder) const {
  std::map<std::string, std::string> contents;
  // Folders get an entry too, so the size of the map counts everything below the folder, not just
  // files.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    contents[entry.path().string()] = entry.is_regular_file() ? Slurp(entry.path().string()) : "(not a file)";
  return contents;
}

std::string ToolFolderTest::CharacterDevice(const std::string& system) const {
  if (!IsRoot()) return system;
  struct stat st {};
  const std::string node = Path(std::filesystem::path(system).filename().string() + "-node");
  // The node takes the device number of the system's own device and so behaves like it: /dev/null
  // becomes null-node in the test's folder.
  if (::stat(system.c_str(), &st) != 0 || ::mknod(node.c_str(), S_IFCHR | 0666, st.st_rdev) != 0) return {};
  const int fd = ::open(node.c_str(), O_WRONLY | O_CLOEXEC);  // not on a nodev mount
  if (fd < 0) return {};
  ::close(fd);
  return node;
}

std::string ToolFolderTest::StandardOutputLink() const {
  const std::string link = Path("stdout-link");
  // /proc/self means whichever process follows the link, so the tool reaches its own standard
  // output, not the test's. A second call in the same folder throws, as the link is already there.
  std::filesystem::create_symlink("/proc/self/fd/1", link);
  return link;
}
