// The tool's messages name what was wrong and where, and a mistake in the
// command line is a usage error (exit 2), as the README says.
#include <filesystem>

#include "tool_process.h"

namespace {

// A row of the tables below. Both says and neverSays are searched for anywhere in standard error,
// so a row gives just the part that tells its fault apart, not the whole message.
struct MessageCase {
  const char* name;
  std::vector<std::string> args;
  int exitCode;
  std::string says;
  std::string neverSays;  // "" for no such check
};

class ToolMessages : public ToolFolderTest {
 public:
  // Runs the tool once for a row and uses EXPECT throughout, so that one wrong row does not hide
  // the others; the trace puts the row's name on each failure.
  void Check(const MessageCase& c) {
    SCOPED_TRACE(c.name);
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << "expected: " << c.says << "\nsaid: " << run.err;
    if (!c.neverSays.empty()) {
      EXPECT_EQ(run.err.find(c.neverSays), std::string::npos) << run.err;
    }
    // Exit code 2 stands for a usage error, which must print the usage text as well as its own
    // message.
    if (c.exitCode == 2) {
      EXPECT_NE(run.err.find("Usage: letrix-design"), std::string::npos);
    }
  }
};

TEST_F(ToolMessages, EachFaultIsNamedWhereItIs) {
  // The description is well formed, so build gets as far as the picture. The fault is then in
  // rendering 200,000 letters, and the message has to name Letrix7, the object inside the form, as
  // well as the file.
  Write("long.txt", "object Form1: TForm1\n  object Letrix7: TLetrix\n    Titre = '" + std::string(200000, 'W') +
                        "'\n  end\nend\n");
  // The neverSays texts are wording that would not help a user: basic_filebuf comes from the C++
  // library's own error, and .unfinished- belongs to a file name the user did not give.
  const MessageCase cases[] = {
      {"a folder as input",
       {"convert", FDir.string(), "-o", Path("out.txt")},
       1,
       FDir.string() + ": is a folder",
       "basic_filebuf"},
      {"a picture too large to render",
       {"build", Path("long.txt"), "-o", Path("long.bin")},
       1,
       Path("long.txt") + ": Letrix7: Plus de ressources système",
       ""},
      {"a save into a missing folder",
       {"convert", kForm1Bin, "-o", Path("missing/out.txt")},
       1,
       Path("missing/out.txt") + ": cannot create a file in " + Path("missing") + ": No such file or directory",
       ".unfinished-"},
      {"a property given a wrong value",
       {"render", "DecalHor=abc", "-o", Path("out.png")},
       1,
       "argument 'DecalHor=abc': cannot assign it to Letrix1.DecalHor: expected an integer",
       "Erreur de lecture"},
      {"a value not in the text form's syntax",
       {"render", "Titre='a", "-o", Path("out.png")},
       1,
       "argument 'Titre='\\''a': cannot read the value: line 1, column 1: the string is not closed",
       ""},
      {"a property that does not exist",
       {"render", "Nope=1", "-o", Path("out.png")},
       1,
       "argument 'Nope=1': cannot assign it to Letrix1.Nope: no property Nope in TLetrix",
       "Erreur de lecture"},
  };
  for (const MessageCase& c : cases) Check(c);
}

TEST_F(ToolMessages, WhatTheCommandLineCannotMeanIsAUsageError) {
  // One path serves every row that names it, since a usage error must be found before anything is
  // written; the loop checks after each run that it is still absent.
  const std::string out = Path("out.bin");
  const MessageCase cases[] = {
      {"-o twice", {"convert", kForm1Bin, "-o", out, "-o", out}, 2, "-o is given more than once", ""},
      {"--fonts twice", {"fonts", "--fonts", "/tmp", "--fonts", "/tmp"}, 2, "--fonts is given more than once", ""},
      {"--to twice",
       {"convert", kForm1Bin, "--to", "text", "--to", "binary", "-o", out},
       2,
       "--to is given more than once",
       ""},
      {"two inputs", {"convert", kForm1Bin, kForm1Txt, "-o", out}, 2, "convert takes exactly one input file", ""},
      {"two inputs to extract", {"extract", kForm1Bin, kForm1Bin, "-o", out}, 2, "exactly one input", ""},
      {"an operand to fonts", {"fonts", "extra"}, 2, "fonts takes no operand, not 'extra'", ""},
      {"an operand to render that assigns nothing",
       {"render", "Titre='a'", "extra", "-o", Path("out.png")},
       2,
       "render takes PROPERTY=VALUE arguments, not 'extra'",
       ""},
  };
  for (const MessageCase& c : cases) {
    Check(c);
    EXPECT_FALSE(std::filesystem::exists(out)) << c.name;
  }
}

}  // namespace
