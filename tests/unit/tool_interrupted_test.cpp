// A tool killed while it writes leaves the previous output intact: the file
// holds either the old bytes or the complete new ones, never a mixture; a
// termination signal also removes its unfinished file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <thread>

#include <letrix/designing/file_io.h>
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

// The journal an interrupted rewrite in place leaves beside target.
std::string JournalOf(const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return {};
  return target + ".unfinished-rewrite-" + std::to_string(st.st_ino);
}

// A file with other links is rewritten in place, which a kill can cut: the
// file may then hold a mixture, but never without its journal beside it,
// and the next run completes it.
TEST(ToolInterrupted, SigkillDuringARewriteInPlaceLeavesTheJournalThatTheNextRunCompletes) {
  const fs::path dir = fs::temp_directory_path() / ("letrix-kill-in-place-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string out = (dir / "Form1.bin").string(), link = (dir / "link.bin").string();
  const std::string errPath = (dir / "stderr.txt").string();
  const std::string tool = ToolPath();
  const std::string source = std::string(LETRIX_SOURCE_DIR) + "/demo/Form1.txt";
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(::system((tool + " build " + source + " -o " + (dir / "complete.bin").string() + " 2>/dev/null").c_str()), 0);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  const std::string complete = design::ReadFile((dir / "complete.bin").string());
  const std::string previous(complete.size() * 2, 'p');

  // Kills spread over the end of a run, where the rewrite is.
  std::mt19937 random(20270103);
  std::uniform_int_distribution<int64_t> delayMicroseconds(took.count() / 2, took.count() * 11 / 10);
  int mixed = 0;
  for (int run = 0; run < 40; ++run) {
    fs::remove(link);
    std::ofstream(out, std::ios::binary | std::ios::trunc) << previous;
    fs::create_hard_link(out, link);
    const pid_t pid = Start({tool, "build", source, "-o", out}, errPath);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    std::ifstream now(out, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(now)), std::istreambuf_iterator<char>());
    if (bytes != previous && bytes != complete) {
      ++mixed;
      ASSERT_TRUE(fs::exists(JournalOf(out))) << "run " << run << ": a mixture without its journal";
    }
    if (fs::exists(JournalOf(out))) {
      const std::string next = "/bin/sh -c '" + tool + " convert " + out + " -o /dev/null 2>/dev/null'";
      ASSERT_EQ(::system(next.c_str()), 0);
      EXPECT_EQ(design::ReadFile(link), complete) << "run " << run;
      EXPECT_FALSE(fs::exists(JournalOf(out)));
    }
  }
  RecordProperty("mixed", mixed);
  fs::remove_all(dir);
}

// Waits for the tool to hold a file of its own open in folder, the new
// bytes on their way (unnamed until complete, or named as its temporary),
// and returns what the descriptor's link says; empty after 20 s without one.
std::string AwaitUnfinishedFile(pid_t pid, const fs::path& folder) {
  const fs::path descriptors = "/proc/" + std::to_string(pid) + "/fd";
  for (int wait = 0; wait < 20000; ++wait) {
    std::error_code gone;
    for (const auto& fd : fs::directory_iterator(descriptors, gone)) {
      const std::string file = fs::read_symlink(fd.path(), gone).string();
      const bool unnamed = file.find(" (deleted)") != std::string::npos;
      if (file.rfind(folder.string() + "/", 0) == 0 && (unnamed || file.find(".unfinished-") != std::string::npos))
        return file;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return {};
}

class ToolSignalled : public ToolFolderTest {};

TEST_F(ToolSignalled, ATerminationSignalDuringAWriteRemovesTheUnfinishedFile) {
  // A picture of 85 MB, so that the write lasts long enough to be hit.
  Write("big.txt",
        "object Form1: TForm1\n  object Letrix1: TLetrix\n    Titre = 'WWWWWWWWWWWW'\n"
        "    Font.Height = -1500\n  end\nend\n");
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGRTMIN}) {
    SCOPED_TRACE(strsignal(signal));
    Write("big.bin", "previous");
    std::string unfinished;
    const ToolRun run = RunTool({"build", Path("big.txt"), "-o", Path("big.bin")}, {.whileRunning = [&](pid_t pid) {
                                  unfinished = AwaitUnfinishedFile(pid, FDir);
                                  ::kill(pid, signal);
                                }});
    EXPECT_FALSE(unfinished.empty()) << "the write was under way";
    EXPECT_EQ(run.signal, signal) << "ended by the signal, as without the tool's cleanup";
    EXPECT_EQ(Read("big.bin"), "previous");
    for (const auto& entry : fs::directory_iterator(FDir))
      EXPECT_EQ(entry.path().string().find(".unfinished-"), std::string::npos) << entry.path();
  }
}

// Whether the process ignores signal, as its status in /proc says.
bool Ignores(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigIgn:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

// A write that the system refuses part way (a reader gone, a file-size
// limit) or a signal that would otherwise end the tool in silence: a message
// and exit 1, or the run done; either way no unfinished file and the other
// outputs as they were.
struct WriteLimitCase {
  const char* name;
  std::vector<std::string> args;  // {dir} stands for the test's folder
  std::function<void(ToolFolderTest&, ToolSetup&)> arrange;
  int exitCode;
  std::string says;  // on standard error
};

class ToolWriteLimits : public ToolFolderTest {};

TEST_F(ToolWriteLimits, AFailedOrCutWriteSaysWhyAndLeavesNoUnfinishedFile) {
  const auto readerLeaves = [](ToolFolderTest& t, ToolSetup& setup) {
    // One output is a FIFO whose reader opens it and leaves at once; the
    // banner's picture is larger than a pipe holds.
    ASSERT_EQ(::mkfifo(t.Path("pictures/Letrix1.bmp").c_str(), 0644), 0);
    setup.whileRunning = [fifo = t.Path("pictures/Letrix1.bmp")](pid_t) { ::close(::open(fifo.c_str(), O_RDONLY)); };
  };
  // Sent once the tool has set its signals up, not while it is still starting.
  const auto sendSigpipe = [](ToolFolderTest&, ToolSetup& setup) {
    setup.whileRunning = [](pid_t pid) {
      for (int wait = 0; wait < 5000 && !Ignores(pid, SIGPIPE); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ::kill(pid, SIGPIPE);
    };
  };
  const auto largeWindowUnderLimit = [](ToolFolderTest& t, ToolSetup& setup) {
    std::string text = "object Form1: TForm1\n";
    for (int i = 1; i <= 20000; ++i)
      text.append("  object Letrix").append(std::to_string(i)).append(": TLetrix\n    Titre = 'x'\n  end\n");
    t.Write("large.txt", text + "end\n");
    setup.fileSizeLimit = 256 * 1024;
  };
  const WriteLimitCase cases[] = {
      {"extract into a FIFO whose reader leaves",
       {"extract", kForm1Bin, "-o", "{dir}/pictures"},
       readerLeaves,
       1,
       "Letrix1.bmp: cannot write: Broken pipe"},
      {"a file-size limit (ulimit -f) under the output's size",
       {"convert", kForm1Bin, "-o", "{dir}/pictures/Form1.txt"},
       [](ToolFolderTest&, ToolSetup& setup) { setup.fileSizeLimit = 4096; },
       1,
       "Form1.txt: cannot write: File too large"},
      {"SIGPIPE sent from outside", {"convert", kForm1Bin, "-o", "{dir}/pictures/Form1.txt"}, sendSigpipe, 0, ""},
      // Large enough that the limit falls after many pieces were written.
      {"a file-size limit part way through converting a large window",
       {"convert", "{dir}/large.txt", "-o", "{dir}/pictures/Form1.txt"},
       largeWindowUnderLimit,
       1,
       "Form1.txt: cannot write: File too large"},
      {"a file-size limit part way through resaving a large window",
       {"resave", "{dir}/large.txt", "-o", "{dir}/pictures/Form1.txt"},
       largeWindowUnderLimit,
       1,
       "Form1.txt: cannot write: File too large"},
  };
  for (const WriteLimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Path("pictures"));
    fs::create_directories(Path("pictures"));
    Write("pictures/Letrix3.png", "previous");
    Write("pictures/Form1.txt", "previous");
    ToolSetup setup;
    c.arrange(*this, setup);
    std::vector<std::string> args = c.args;
    for (std::string& a : args)
      if (a.rfind("{dir}", 0) == 0) a = FDir.string() + a.substr(5);
    const ToolRun run = RunTool(args, setup);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err << " signal " << run.signal;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(Read("pictures/Letrix3.png"), "previous");
    if (c.exitCode != 0) {
      EXPECT_EQ(Read("pictures/Form1.txt"), "previous");
    }
    for (const auto& entry : fs::recursive_directory_iterator(FDir))
      EXPECT_EQ(entry.path().string().find(".unfinished-"), std::string::npos) << entry.path();
  }
}

// What a run killed part way through a rewrite in place leaves: the file
// part new, part old, with its other link, and the journal beside it.
class ToolJournal : public ToolFolderTest {};

TEST_F(ToolJournal, TheNextRunThatReadsOrWritesTheFileCompletesTheRewrite) {
  struct Case {
    const char* name;
    std::vector<std::string> args;  // the next run
  };
  const std::string target = Path("Form1.bin");
  const Case cases[] = {
      {"reading it", {"convert", target, "-o", Path("Form1.txt")}},
      {"writing it", {"resave", target, "-o", target}},
  };
  const std::string complete = design::ReadFile(kForm1Bin);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(Path("link.bin"));
    Write("Form1.bin", complete.substr(0, complete.size() / 2) + std::string(complete.size(), 'o'));
    fs::create_hard_link(target, Path("link.bin"));
    const std::string journal = JournalOf(target);
    Write(journal.substr(FDir.string().size() + 1), complete);

    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Form1.bin: an interrupted run had left it part rewritten: completed from"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(Read("link.bin"), complete);
  }
}

}  // namespace
