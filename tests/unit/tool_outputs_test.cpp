// What the tool writes: a target that is not a regular file is written and
// never replaced, a replaced file keeps what its owner set on it, and a
// write to standard output that fails says so.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "tool_process.h"

namespace {

class ToolOutputs : public ToolFolderTest {
 protected:
  // What convert makes of the demo description, written to a fresh file.
  std::string Expected() {
    // The text comes from the tool itself, so a special target is compared with what a regular
    // file gets. It leaves expected.txt in the test's folder.
    const ToolRun run = RunTool({"convert", kForm1Bin, "-o", Path("expected.txt")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return Read("expected.txt");
  }
  ToolRun Convert(const std::string& out) { return RunTool({"convert", kForm1Bin, "-o", out}); }
};

// A row for a target that exists before the tool runs. The make function is called when the row's
// turn comes, creates what is needed and returns the path to write to.
struct SpecialTarget {
  const char* name;
  std::function<std::string(const ToolFolderTest&)> make;  // the -o value
  int exitCode;
  const char* error;  // in the message, or "" for none
  mode_t kindAfter;   // of what the path names, links followed
};

TEST_F(ToolOutputs, ATargetThatIsNotARegularFileIsWrittenAndNeverReplaced) {
  // For root these are nodes made in the test's folder, because a tool run as root that replaced
  // its target would destroy the machine's own /dev/null. Other users get the system paths.
  const std::string null = CharacterDevice("/dev/null"), full = CharacterDevice("/dev/full");
  if (null.empty() || full.empty()) GTEST_SKIP() << "root cannot make a working device node in " << FDir;
  const SpecialTarget cases[] = {
      {"/dev/null", [&](const ToolFolderTest&) { return null; }, 0, "", S_IFCHR},
      {"/dev/full", [&](const ToolFolderTest&) { return full; }, 1, ": cannot write: No space left on device", S_IFCHR},
      {"a link to /dev/null",
       [&](const ToolFolderTest& t) {
         std::filesystem::create_symlink(null, t.Path("null-link"));
         return t.Path("null-link");
       },
       0, "", S_IFCHR},
      {"a folder",
       [](const ToolFolderTest& t) {
         std::filesystem::create_directory(t.Path("folder"));
         return t.Path("folder");
       },
       1, "folder: is a folder: not written", S_IFDIR},
  };
  for (const SpecialTarget& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string target = c.make(*this);
    const ToolRun run = Convert(target);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    // Searching for "" finds it at position 0, so rows with no error text pass here whatever was
    // said.
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    struct stat st {};
    // This is stat and not the fixture's Stat, which does not follow links: the link to /dev/null
    // must show the device behind it.
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IFMT, c.kindAfter);
  }
}

TEST_F(ToolOutputs, AFifoGetsTheWholeOutputAndStaysAFifo) {
  const std::string expected = Expected();
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  // Opened before the tool runs, and given up after a minute, so that a tool
  // that replaced the FIFO fails the test rather than hang it.
  const int fd = ::open(Path("fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // O_NONBLOCK lets the open return although no writer is there yet. A blocking open would wait
  // here for a tool that has not been started.
  ASSERT_GE(fd, 0);
  std::string received;
  std::thread reader([&] {
    pollfd ready{fd, POLLIN, 0};
    char buffer[65536];
    // A result of 0 after 60,000 ms without an event ends the loop, so the thread can be joined
    // even if nothing ever writes to the FIFO.
    while (::poll(&ready, 1, 60000) == 1) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n > 0) received.append(buffer, static_cast<size_t>(n));
      // A read of 0 means that no writer has the FIFO open, which is true both before the tool
      // opens it and after it closes it. Bytes already received tell the second case from the
      // first.
      if (n == 0 && !received.empty()) break;  // the writer is done
      // Still before the first byte: the pause keeps the loop from spinning until the writer
      // comes.
      if (n == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::close(fd);
  });
  const ToolRun run = Convert(Path("fifo"));
  // The thread appends to received without a lock, so it must have ended before the comparison
  // below.
  reader.join();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(received, expected);
  EXPECT_TRUE(S_ISFIFO(Stat(Path("fifo")).st_mode));
}

TEST_F(ToolOutputs, TheNamesOfStandardOutputWriteToIt) {
  const std::string expected = Expected();
  // RunTool sends the tool's standard output to a capture file. Text found in run.out therefore
  // went through the descriptor, whichever of the three names led to it.
  for (const std::string& name : {StandardOutputLink(), std::string("/dev/fd/1"), std::string("/proc/self/fd/1")}) {
    SCOPED_TRACE(name);
    const ToolRun run = Convert(name);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, expected);
  }
  // Equality, not a search: on success the tool must add no message of its own to standard error.
  const ToolRun toError = Convert("/dev/fd/2");  // any descriptor, written as it is
  EXPECT_EQ(toError.exitCode, 0) << toError.err;
  EXPECT_EQ(toError.err, expected);
}

// Each case makes "target.txt" from "previous" and what goes with it; the
// tool then writes the demo's text to the name the case gives.
struct KeptAttribute {
  const char* name;
  bool needsRoot;
  // A name inside the test's folder, given to -o; it may be a link to the file that is really
  // written.
  const char* output;
  std::function<void(ToolFolderTest&)> prepare;
  // Called after the tool succeeded, with the text the target should now hold.
  std::function<void(ToolFolderTest&, const std::string& expected)> check;
};

TEST_F(ToolOutputs, AReplacedFileKeepsItsModeOwnerLinksAndName) {
  const std::string expected = Expected();
  const KeptAttribute cases[] = {
      {"mode 0600", false, "target.txt", [](ToolFolderTest& t) { ::chmod(t.Path("target.txt").c_str(), 0600); },
       [](ToolFolderTest& t, const std::string&) { EXPECT_EQ(t.Stat(t.Path("target.txt")).st_mode & 07777, 0600u); }},
      {"mode 0664, whatever the umask", false, "target.txt",
       [](ToolFolderTest& t) { ::chmod(t.Path("target.txt").c_str(), 0664); },
       [](ToolFolderTest& t, const std::string&) { EXPECT_EQ(t.Stat(t.Path("target.txt")).st_mode & 07777, 0664u); }},
      {"a symbolic link, written through to its target", false, "link.txt",
       [](ToolFolderTest& t) { std::filesystem::create_symlink("target.txt", t.Path("link.txt")); },
       [](ToolFolderTest& t, const std::string& content) {
         // Stat uses lstat and so sees the link itself; a tool that renamed its new file over the
         // link would leave a regular file here.
         EXPECT_TRUE(S_ISLNK(t.Stat(t.Path("link.txt")).st_mode));
         EXPECT_EQ(t.Read("target.txt"), content);
       }},
      {"a link to a file not there yet, which is made", false, "dangling.txt",
       [](ToolFolderTest& t) {
         std::filesystem::create_directory(t.Path("sub"));
         std::filesystem::create_symlink("sub/made.txt", t.Path("dangling.txt"));
       },
       [](ToolFolderTest& t, const std::string& content) {
         // The link's relative target is resolved from the folder the link is in, so the new file
         // belongs in sub, and the link must survive its making.
         EXPECT_TRUE(S_ISLNK(t.Stat(t.Path("dangling.txt")).st_mode));
         EXPECT_EQ(t.Read("sub/made.txt"), content);
       }},
      {"a hard link, kept", false, "target.txt",
       [](ToolFolderTest& t) { std::filesystem::create_hard_link(t.Path("target.txt"), t.Path("other-name.txt")); },
       [](ToolFolderTest& t, const std::string& content) {
         // One inode with two names shows that the bytes were written into the existing file. A
         // new file renamed over target.txt would leave other-name.txt alone with the old text.
         EXPECT_EQ(t.Stat(t.Path("target.txt")).st_ino, t.Stat(t.Path("other-name.txt")).st_ino);
         EXPECT_EQ(t.Stat(t.Path("target.txt")).st_nlink, 2u);
         EXPECT_EQ(t.Read("other-name.txt"), content);
       }},
      {"owner and group of another user", true, "target.txt",
       [](ToolFolderTest& t) { ASSERT_EQ(::chown(t.Path("target.txt").c_str(), 4242, 4343), 0); },
       [](ToolFolderTest& t, const std::string&) {
         EXPECT_EQ(t.Stat(t.Path("target.txt")).st_uid, 4242u);
         EXPECT_EQ(t.Stat(t.Path("target.txt")).st_gid, 4343u);
       }},
  };
  for (const KeptAttribute& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && !IsRoot()) {
      std::cout << "[ SKIPPED  ] " << c.name << ": only root can give a file to another user\n";
      continue;
    }
    // Each case starts from an empty folder, so links and modes of the one before cannot help it
    // pass. This also removes expected.txt, whose text is already in expected.
    std::filesystem::remove_all(FDir);
    std::filesystem::create_directories(FDir);
    Write("target.txt", "previous");
    c.prepare(*this);
    // With umask 077 a newly created file gets at most mode 0600, so the 0664 case passes only if
    // the old mode is put back or the file is rewritten in place.
    const ToolRun run = RunTool({"convert", kForm1Bin, "-o", Path(c.output)}, {.umask = 077});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Read(c.output), expected);  // through the link, if it is one
    c.check(*this, expected);
    // The walk goes into subfolders because the dangling link has its file made in sub, where a
    // leftover could also lie.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FDir))
      EXPECT_EQ(entry.path().string().find(".unfinished-"), std::string::npos) << entry.path();
  }
}

TEST_F(ToolOutputs, ANewFileTakesTheUmask) {
  // Pairs of umask and resulting mode, which is 0666 without the umask's bits: 022 takes write
  // from group and others and gives 0644.
  const std::pair<mode_t, mode_t> cases[] = {{077, 0600}, {022, 0644}, {002, 0664}, {0, 0666}};
  for (const auto& [umask, mode] : cases) {
    SCOPED_TRACE(umask);
    // The umask is printed in decimal, so 077 gives new-63.txt. Each case has its own name,
    // because an existing file would keep its mode instead of taking the umask.
    const std::string out = Path("new-" + std::to_string(umask) + ".txt");
    const ToolRun run = RunTool({"convert", kForm1Bin, "-o", out}, {.umask = umask});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Stat(out).st_mode & 07777, mode);
  }
}

TEST_F(ToolOutputs, AReadOnlyTargetIsRefusedAndLeftAsItWas) {
  Write("target.txt", "previous");
  ::chmod(Path("target.txt").c_str(), 0444);
  // Root may open a 0444 file for writing, so when the test runs as root the refusal has to come
  // from looking at the mode, not from a failed open.
  const ToolRun run = RunTool({"resave", kForm1Txt, "-o", Path("target.txt")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find(Path("target.txt") + ": is read-only (mode 0444): not replaced"), std::string::npos)
      << run.err;
  EXPECT_EQ(Read("target.txt"), "previous");
  EXPECT_EQ(Stat(Path("target.txt")).st_mode & 07777, 0444u);
}

// Replacing the file would give it to the writer; rewriting it keeps it its owner's.
TEST_F(ToolOutputs, AFileTheWriterMayWriteButNotOwnIsRewrittenInPlace) {
  if (!IsRoot()) GTEST_SKIP() << "needs root, to let another user write a file of root's";
  const std::string expected = Expected();
  ::chmod(FDir.c_str(), 0777);
  // The folder is open to all, so the other user could create a file and rename it over this one.
  // That makes the owner check below a real test of rewriting in place.
  Write("shared.txt", "previous");
  ::chmod(Path("shared.txt").c_str(), 0666);
  // The checkout may lie in a folder other users cannot enter (root's home
  // is), so the tool and its input are run from a folder every user may.
  const std::string reachable = Path("reachable");
  std::filesystem::create_directory(reachable);
  ::chmod(reachable.c_str(), 0755);
  std::filesystem::copy_file(ToolPath(), reachable + "/letrix-design");
  std::filesystem::copy_file(kForm1Bin, reachable + "/Form1.bin");
  ::chmod((reachable + "/Form1.bin").c_str(), 0644);
  const ToolRun run = RunTool({"convert", reachable + "/Form1.bin", "-o", Path("shared.txt")},
                              {.runAs = 65534, .program = reachable + "/letrix-design"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Read("shared.txt"), expected);
  // A file made by user 65534 and renamed into place would show that user here; 0 means root's
  // file is still the one there.
  EXPECT_EQ(Stat(Path("shared.txt")).st_uid, 0u);
  EXPECT_EQ(Stat(Path("shared.txt")).st_mode & 07777, 0666u);
  for (const auto& entry : std::filesystem::directory_iterator(FDir))
    EXPECT_EQ(entry.path().string().find(".unfinished-"), std::string::npos) << entry.path();
}

TEST_F(ToolOutputs, ANameOfAnyLengthTheSystemTakesCanBeWritten) {
  // Linux file systems commonly limit a name to 255 bytes. Near that limit, a temporary name made
  // by adding to the full target name would be too long, though the target itself is allowed.
  for (const size_t length : {200u, 241u, 250u, 255u}) {
    SCOPED_TRACE(length);
    // The four characters of .txt count towards the length: 255 gives 251 letters and the ending.
    const std::string name = std::string(length - 4, 'n') + ".txt";
    const ToolRun run = Convert(Path(name));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(Path(name)));
  }
  // The limit counts bytes, not characters: 230 letters, six two-byte characters and .txt make 246
  // bytes but 240 characters. Shortening such a name at a fixed byte could cut a character in
  // half.
  const std::string accented = std::string(230, 'n') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9.txt";
  const ToolRun run = Convert(Path(accented));
  EXPECT_EQ(run.exitCode, 0) << run.err;
}

// A way for standard output to fail, and the system's text for the error that write then gives.
struct BrokenStdout {
  ToolStdout as;
  const char* reason;
};

class ToolStandardOutput : public ToolFolderTest {};

TEST_F(ToolStandardOutput, AWriteThatFailsIsSaidAndExitsWithOne) {
  const BrokenStdout outputs[] = {{ToolStdout::DevFull, "No space left on device"},
                                  {ToolStdout::Closed, "Bad file descriptor"},
                                  {ToolStdout::PipeClosedEarly, "Broken pipe"}};
  // Output reaches standard output by several routes: "-", a link that leads to it, a listing, and
  // the help text. Each is run against each broken output, 12 runs in all, and must fail the same
  // way.
  const std::vector<std::vector<std::string>> commands = {
      {"convert", kForm1Bin, "-o", "-"}, {"convert", kForm1Txt, "-o", StandardOutputLink()}, {"fonts"}, {"--help"}};
  for (const BrokenStdout& output : outputs)
    for (const auto& command : commands) {
      SCOPED_TRACE(command.front() + " " + command.back() + " / " + output.reason);
      const ToolRun run = RunTool(command, {.stdoutAs = output.as});
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_NE(run.err.find(std::string("letrix-design: cannot write standard output: ") + output.reason),
                std::string::npos)
          << run.err;
    }
}

}  // namespace
