// What the tool reads: regular files within a stated bound, or standard
// input; anything else is refused before a byte is read.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include <letrix/designing/file_io.h>
#include <letrix/designing/font_folder.h>
#include "tool_process.h"

namespace {

class ToolInputs : public ToolFolderTest {
 public:
  // A file of size bytes that takes no room: reading it would take them all.
  std::string Sparse(const std::string& name, uint64_t size) const {
    // truncate lengthens the empty file without writing data, so its stated size can pass the
    // bound though the disk holds almost nothing.
    Write(name, "");
    EXPECT_EQ(::truncate(Path(name).c_str(), static_cast<off_t>(size)), 0);
    return Path(name);
  }
};

struct RefusedInput {
  const char* name;
  // Called anew for each verb, in an emptied folder.
  std::function<std::string(ToolInputs&)> make;  // the path given
  const char* reason;
};

// A reason that begins with a colon leaves out the path, here the test's own folder. The last case
// is one byte over the bound: 2147483647 + 1 = 2147483648, the size the message must give.
const RefusedInput kRefused[] = {
    {"a folder", [](ToolInputs& t) { return t.FDir.string(); }, ": is a folder, not a file that can be read"},
    {"/dev/zero", [](ToolInputs&) { return std::string("/dev/zero"); }, "/dev/zero: is a character device"},
    {"a link to /dev/zero",
     [](ToolInputs& t) {
       // The message names the link but judges what it leads to.
       std::filesystem::create_symlink("/dev/zero", t.Path("zero-link"));
       return t.Path("zero-link");
     },
     "zero-link: is a character device"},
    {"a FIFO no one writes",
     [](ToolInputs& t) {
       ::mkfifo(t.Path("fifo").c_str(), 0600);
       // Opening a FIFO to read waits by default for a writer, so the tool has to learn its kind
       // without such an open.
       return t.Path("fifo");
     },
     "fifo: is a FIFO"},
    {"a file past the bound", [](ToolInputs& t) { return t.Sparse("huge.bin", design::kMaxDescriptionBytes + 1); },
     "huge.bin: 2147483648 bytes, more than the 2147483647 bytes read at most"},
};

TEST_F(ToolInputs, WhatIsNotAFileWithinTheBoundIsRefusedBeforeReading) {
  for (const char* verb : {"convert", "resave", "build", "extract"})
    for (const RefusedInput& c : kRefused) {
      SCOPED_TRACE(std::string(verb) + " " + c.name);
      const ToolRun run = RunTool({verb, c.make(*this), "-o", Path("out")});
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
      EXPECT_FALSE(std::filesystem::exists(Path("out")));
      // The next verb makes the same names again, and create_symlink fails on one that exists; the
      // folder itself must be back too, being the first case's input.
      std::filesystem::remove_all(FDir);
      std::filesystem::create_directories(FDir);
    }
}

TEST_F(ToolInputs, StandardInputIsReadForDashAndItsOtherNames) {
  const std::string binary = design::ReadFile(kForm1Bin);
  // Reference output: the same bytes read by path must give the same text as when they come
  // through standard input.
  const ToolRun fromFile = RunTool({"convert", kForm1Bin, "-o", "-"});
  ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
  for (const char* name : {"-", "/dev/stdin", "/dev/fd/0"}) {
    SCOPED_TRACE(name);
    const ToolRun run = RunTool({"convert", name, "-o", "-"}, {.input = binary});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, fromFile.out);
  }
  // Left has no value, so parsing fails; the message has to name standard input where a path would
  // stand, and give a line.
  const ToolRun bad = RunTool({"resave", "-", "-o", "-"}, {.input = "object Form1: TForm1\n  Left = \nend\n"});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.err.rfind("letrix-design: standard input: line ", 0), 0u) << bad.err;
}

TEST_F(ToolInputs, AFontsConfThatIsNotAFileWithinItsBoundIsRefused) {
  const std::pair<const char*, std::function<void(ToolInputs&)>> cases[] = {
      {"is a FIFO", [](ToolInputs& t) { ::mkfifo(t.Path("fonts/fonts.conf").c_str(), 0600); }},
      {"is a character device",
       [](ToolInputs& t) { std::filesystem::create_symlink("/dev/zero", t.Path("fonts/fonts.conf")); }},
      {"1048577 bytes, more than the 1048576 bytes read at most",
       [](ToolInputs& t) { t.Sparse("fonts/fonts.conf", design::kMaxFontConfigBytes + 1); }},
  };
  for (const auto& [reason, make] : cases) {
    SCOPED_TRACE(reason);
    // Each case puts another kind of entry at fonts.conf, so the one before has to go first.
    std::filesystem::remove_all(Path("fonts"));
    std::filesystem::create_directories(Path("fonts"));
    make(*this);
    const ToolRun run = RunTool({"fonts", "--fonts", Path("fonts")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("fonts/fonts.conf: " + std::string(reason)), std::string::npos) << run.err;
  }
}

// fontconfig opens every file of a font folder and walks every folder below:
// a file that never ends or never opens, or a loop of links, would hang the
// tool, so the folder is refused, naming the entry.
TEST_F(ToolInputs, AFontFolderHoldingWhatIsNoFileIsRefusedNamingTheEntry) {
  // The last link points from fonts/sub to fonts, so a walk that followed it would go through
  // sub/up/sub/up without end.
  const std::pair<const char*, std::function<void(ToolInputs&)>> cases[] = {
      {"sub/evil.ttf: is a FIFO, not a font file",
       [](ToolInputs& t) { ::mkfifo(t.Path("fonts/sub/evil.ttf").c_str(), 0600); }},
      {"sub/zero.ttf: is a character device, not a font file",
       [](ToolInputs& t) { std::filesystem::create_symlink("/dev/zero", t.Path("fonts/sub/zero.ttf")); }},
      {"sub/up: leads back to a folder it is in",
       [](ToolInputs& t) { std::filesystem::create_directory_symlink("..", t.Path("fonts/sub/up")); }},
  };
  for (const auto& [reason, make] : cases) {
    SCOPED_TRACE(reason);
    std::filesystem::remove_all(Path("fonts"));
    std::filesystem::create_directories(Path("fonts/sub"));
    // This dangling link is present in every case, and the message must still name the case's own
    // entry.
    std::filesystem::create_symlink("/nowhere", Path("fonts/a-link-to-nothing.ttf"));
    make(*this);
    // Both verbs that are given --fonts here must refuse, and render must do so before it makes
    // its picture.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"fonts", "--fonts", Path("fonts")},
          std::vector<std::string>{"render", "Titre='a'", "-o", Path("a.png"), "--fonts", Path("fonts")}}) {
      const ToolRun run = RunTool(args);
      EXPECT_FALSE(run.timedOut);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_NE(run.err.find("fonts/" + std::string(reason)), std::string::npos) << run.err;
      EXPECT_FALSE(std::filesystem::exists(Path("a.png")));
    }
  }
}

// Refused at its first bytes, rather than once up to 2 GiB of it are read.
TEST_F(ToolInputs, StandardInputThatStartsAsNeitherFormIsRefusedAtOnce) {
  // The length 6 keeps the zero bytes of the UTF-16 text; without it the string would stop at the
  // first one, after three bytes.
  const std::pair<const char*, ToolSetup> cases[] = {
      {"/dev/zero", {.inputFile = "/dev/zero"}},
      {"text that is no description", {.input = "hello, world\n"}},
      {"UTF-16 text", {.input = std::string("\xFF\xFEo\0b\0", 6)}},
  };
  for (const auto& [name, setup] : cases) {
    SCOPED_TRACE(name);
    const ToolRun run = RunTool({"convert", "-", "-o", Path("out.txt")}, setup);
    // /dev/zero has no end, so a tool that read on for more before judging would risk the timeout.
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.rfind("letrix-design: standard input: is no window description", 0), 0u) << run.err;
    EXPECT_FALSE(std::filesystem::exists(Path("out.txt")));
  }
}

}  // namespace
