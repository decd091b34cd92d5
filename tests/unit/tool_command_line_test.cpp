// The command lines of the tool and of the other programs, as a shell runs
// them: what they write where, and what they refuse before writing anything.
#include <filesystem>

#include <letrix/designing/file_io.h>
#include "tool_process.h"

namespace {

namespace fs = std::filesystem;

struct CommandCase {
  const char* name;
  std::vector<std::string> args;  // {dir} stands for the test's folder
  ToolSetup setup;
  int exitCode;
  // Compared over its own length alone: a PNG case checks the first four bytes and ignores the
  // picture after them.
  std::string outStarts;  // standard output's first bytes
  std::string errSays;
};

std::string Program(const char* name) { return std::string(LETRIX_BINARY_DIR) + "/bin/" + name; }

class ToolCommandLine : public ToolFolderTest {};

TEST_F(ToolCommandLine, EachCaseWritesWhatItSaysOrNothing) {
  // The one file the folder holds, which is why each case ends by counting a single entry. Its
  // leading dash would have it taken for an option without the -- before it.
  Write("-odd.bin", design::ReadFile(kForm1Bin));
  const std::string png = "\x89PNG", bmp = "BM", usage = "Usage: letrix-design";
  // Relative names resolve in the test's folder, so -odd.bin is found there and a stray output
  // named - would be seen by the checks below.
  const ToolSetup here{.workingFolder = FDir.string()};
  const CommandCase cases[] = {
      {"-- before an input named like an option",
       {"convert", "-o", "-", "--", "-odd.bin"},
       here,
       0,
       "object Form1",
       ""},
      {"an empty -o", {"convert", kForm1Bin, "-o", ""}, here, 2, "", "-o needs a value, not an empty one"},
      {"an empty --fonts", {"fonts", "--fonts", ""}, {}, 2, "", "--fonts needs a value"},
      {"extract to standard output", {"extract", kForm1Bin, "-o", "-"}, here, 2, "", "not to standard output"},
      {"render to standard output", {"render", "Titre='a'", "-o", "-"}, {}, 0, png, ""},
      {"render to standard output as BMP", {"render", "Titre='a'", "-o", "-", "--to", "bmp"}, {}, 0, bmp, ""},
      {"render to /dev/stdout", {"render", "Titre='a'", "-o", "/dev/stdout", "--to", "png"}, {}, 0, png, ""},
      {"render --to that the name contradicts",
       {"render", "Titre='a'", "-o", "{dir}/a.png", "--to", "bmp"},
       {},
       2,
       "",
       "--to bmp contradicts"},
      {"render --to a form of descriptions",
       {"render", "Titre='a'", "-o", "-", "--to", "text"},
       {},
       2,
       "",
       "--to takes bmp or png here, not 'text'"},
      {"the designer's unknown option without a display",
       {"--bogus"},
       {.program = Program("letrix-designer"), .withoutDisplay = true},
       2,
       "",
       "letrix-designer: unexpected argument: --bogus\nUsage: letrix-designer"},
      {"the designer's --help to a full standard output",
       {"--help"},
       {.stdoutAs = ToolStdout::DevFull, .program = Program("letrix-designer")},
       1,
       "",
       "letrix-designer: cannot write standard output: No space left on device"},
      {"the demo's --version to a full standard output",
       {"--version"},
       {.stdoutAs = ToolStdout::DevFull, .program = Program("letrix-demo")},
       1,
       "",
       "letrix-demo: cannot write standard output: No space left on device"},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.args;
    // Five characters are cut, the length of {dir}: {dir}/a.png becomes the folder's path followed
    // by /a.png. Working on a copy leaves the table as it was.
    for (std::string& a : args)
      if (a.rfind("{dir}", 0) == 0) a = FDir.string() + a.substr(5);
    const ToolRun run = RunTool(args, c.setup);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(run.out.substr(0, c.outStarts.size()), c.outStarts);
    // Standard error is searched, not compared whole, as other text may stand beside the expected
    // words.
    EXPECT_NE(run.err.find(c.errSays), std::string::npos) << run.err;
    // Exit status 2 is a refused command line, and the default tool then prints its usage too. A
    // case that names another program puts that program's usage in errSays itself, as this text
    // names letrix-design.
    if (c.exitCode == 2 && c.setup.program == std::nullopt) {
      EXPECT_NE(run.err.find(usage), std::string::npos);
    }
    // Nothing else written: no folder named "-" or "", no picture.
    EXPECT_EQ(Contents(FDir.string()).size(), 1u);
    EXPECT_FALSE(fs::exists(Path("-")));
  }
}

// A face that lacks a character of the Titre draws it as its placeholder,
// often an empty box: said, never in silence.
TEST_F(ToolCommandLine, RenderWarnsOfCharactersTheFaceHasNoGlyphFor) {
  // Depends on fonts in the build folder, so a build without them skips the test.
  const std::string designFonts = std::string(LETRIX_BINARY_DIR) + "/design-fonts";
  if (!fs::exists(designFonts)) GTEST_SKIP() << "no design fonts in " << designFonts;
  const ToolRun run =
      RunTool({"render", "Titre='qfa'", "Font.Name='Transport MT'", "-o", Path("t.png"), "--fonts", designFonts});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The text is sought in two pieces, since what stands between the parentheses is not fixed here.
  EXPECT_NE(run.err.find("warning: Letrix1: the face 'Transport MT' ("), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(") has no glyph for 'a', drawn as its placeholder"), std::string::npos) << run.err;
  // The same render without the a: q and f have glyphs in this face, so the warning must go, which
  // shows it comes from the missing character and not from the face.
  const ToolRun complete =
      RunTool({"render", "Titre='qf'", "Font.Name='Transport MT'", "-o", Path("t.png"), "--fonts", designFonts});
  EXPECT_EQ(complete.err.find("no glyph"), std::string::npos) << complete.err;
}

}  // namespace
