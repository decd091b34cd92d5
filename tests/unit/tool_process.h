#pragma once
// The authoring tool run as a process, as a shell runs it: its exit, its
// standard output and error, with standard input and output set up as a
// test needs them.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ToolRun {
  std::optional<int> exitCode;  // none when a signal ended it
  int signal = 0;
  bool timedOut = false;  // killed after a minute
  std::string out, err;
};

enum class ToolStdout {
  Captured,
  DevFull,         // > /dev/full
  Closed,          // >&-
  PipeClosedEarly  // | a reader that is gone, SIGPIPE ignored
};

struct ToolSetup {
  std::optional<std::string> input = std::nullopt;      // standard input, through a pipe
  std::optional<std::string> inputFile = std::nullopt;  // standard input, this file or device opened
  ToolStdout stdoutAs = ToolStdout::Captured;
  mode_t umask = 022;
  std::optional<uid_t> runAs = std::nullopt;  // user and group to switch to first (root only)
  // Called with the child's id once it runs; the run is awaited afterwards.
  std::function<void(pid_t)> whileRunning = nullptr;
  std::optional<rlim_t> fileSizeLimit = std::nullopt;      // ulimit -f, in bytes
  std::optional<rlim_t> addressSpaceLimit = std::nullopt;  // ulimit -v, in bytes
  std::optional<std::string> workingFolder = std::nullopt;
  // What runs instead of the build's tool: a copy of it, or another of the
  // project's programs.
  std::optional<std::string> program = std::nullopt;
  bool withoutDisplay = false;                        // no X, Wayland or Qt platform set
};

// Whether this build runs under AddressSanitizer, whose shadow memory no
// address-space limit leaves room for.
bool UnderAddressSanitizer();

std::string ToolPath();
ToolRun RunTool(const std::vector<std::string>& args, const ToolSetup& setup = {});

// Whether the tests run as root, which some behaviours need to be seen.
bool IsRoot();

// A fresh folder per test for the tool's inputs and outputs.
class ToolFolderTest : public ::testing::Test {
 public:  // also for the lambdas of case tables
  void SetUp() override;
  void TearDown() override;

  std::string Path(const std::string& name) const { return (FDir / name).string(); }
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  struct stat Stat(const std::string& path) const;  // of path itself, links not followed
  // Every file below the folder with its bytes, to see that nothing changed.
  std::map<std::string, std::string> Contents(const std::string& folder) const;
  // The character device system names (/dev/null, /dev/full), as a node of
  // the test's own when root, so that a tool that replaced it harms nothing
  // else; the system's own otherwise, which only root could replace. Empty
  // when root cannot make a working node here.
  std::string CharacterDevice(const std::string& system) const;
  // A link of the test's own to /proc/self/fd/1, as /dev/stdout is.
  std::string StandardOutputLink() const;

  std::filesystem::path FDir;
};

extern const std::string kForm1Bin;  // the demo's built description
extern const std::string kForm1Txt;
