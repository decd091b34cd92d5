// The form a description is written in: --to, else the output's name, else
// the verb's own choice; a contradiction is refused; a bare binary stream
// stays bare.
#include <filesystem>

#include <letrix/designing/file_io.h>
#include <letrix/streaming/codecs.h>
#include "tool_process.h"

namespace {

// Bare is the binary stream without a resource header. Refused is no form of bytes: FormOf never
// returns it, and it marks a case that must exit with 2.
enum class Form { Text, BinaryWithHeader, Bare, Refused };

Form FormOf(const std::string& bytes) {
  if (!stream::LooksBinary(bytes)) return Form::Text;
  return stream::HasResourceHeader(bytes) ? Form::BinaryWithHeader : Form::Bare;
}

class ToolForms : public ToolFolderTest {
 public:
  void SetUp() override {
    ToolFolderTest::SetUp();
    // Decoding the window and encoding it again leaves off the resource header, which gives the
    // input for the Bare cases.
    Write("bare.bin", stream::WriteBinary(stream::ReadBinary(design::ReadFile(kForm1Bin))));
    Write("form.txt", design::ReadFile(kForm1Txt));
  }
};

struct FormCase {
  std::vector<std::string> args;  // "IN" and "OUT" are put in the folder
  Form expected;
};

TEST_F(ToolForms, TheOutputsNameDecidesTheFormUnlessToSaysItAndTheyMustAgree) {
  const std::string window = kForm1Bin;
  // An ending of .bin or .txt settles the form in either letter case; .out settles nothing, and
  // then the verb chooses. For copy.out, convert switches (form.txt becomes binary) while resave
  // keeps what it read. Binary output has a header unless the input was the bare stream.
  const FormCase cases[] = {
      {{"convert", window, "-o", "copy.bin"}, Form::BinaryWithHeader},
      {{"convert", window, "-o", "copy.BIN"}, Form::BinaryWithHeader},
      {{"convert", window, "-o", "copy.txt"}, Form::Text},
      {{"convert", window, "-o", "copy.out"}, Form::Text},  // the other form, as before
      {{"convert", "form.txt", "-o", "copy.out"}, Form::BinaryWithHeader},
      {{"convert", "form.txt", "-o", "copy.txt"}, Form::Text},
      {{"convert", "bare.bin", "-o", "copy.bin"}, Form::Bare},
      {{"convert", "form.txt", "--to", "binary", "-o", "copy.out"}, Form::BinaryWithHeader},
      {{"convert", window, "--to", "text", "-o", "copy.bin"}, Form::Refused},
      {{"convert", "form.txt", "--to", "binary", "-o", "copy.txt"}, Form::Refused},
      {{"resave", window, "-o", "copy.txt"}, Form::Text},
      {{"resave", "form.txt", "-o", "copy.bin"}, Form::BinaryWithHeader},
      {{"resave", "form.txt", "-o", "copy.out"}, Form::Text},  // as read
      {{"resave", "bare.bin", "-o", "copy.out"}, Form::Bare},
      {{"resave", "bare.bin", "-o", "copy.bin"}, Form::Bare},
      {{"resave", window, "-o", "copy.out"}, Form::BinaryWithHeader},
      {{"resave", window, "--to", "binary", "-o", "copy.txt"}, Form::Refused},
      {{"build", "form.txt", "-o", "copy.bin"}, Form::BinaryWithHeader},
      {{"build", "form.txt", "-o", "copy.txt"}, Form::Refused},
      {{"build", "form.txt", "-o", "copy.TXT"}, Form::Refused},
      {{"build", "form.txt", "--to", "text", "-o", "copy.out"}, Form::Refused},
  };
  for (const FormCase& c : cases) {
    std::vector<std::string> args;
    std::string trace;
    for (const std::string& a : c.args) {
      // A dot and no slash mark a name to be put in the folder: copy.bin qualifies, while convert,
      // -o and a full path are passed on as they are.
      const bool local = a.find('/') == std::string::npos && a.find('.') != std::string::npos;
      args.push_back(local ? Path(a) : a);
      trace += a + " ";
    }
    // Each case must therefore end with its output's name.
    const std::string out = args.back();
    SCOPED_TRACE(trace);
    // The output is there before each run, so a refusal can be seen to leave its bytes alone, and
    // a success to replace them.
    Write(std::filesystem::path(out).filename().string(), "previous, hand-written");
    const ToolRun run = RunTool(args);
    if (c.expected == Form::Refused) {
      EXPECT_EQ(run.exitCode, 2) << run.err;
      EXPECT_EQ(design::ReadFile(out), "previous, hand-written");
      continue;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(FormOf(design::ReadFile(out)), c.expected);
  }
}

// The two refusals differ in source: first --to against the name, then build's own fixed form
// against the name, with no --to given.
TEST_F(ToolForms, TheRefusalSaysWhatContradictsWhat) {
  ToolRun run = RunTool({"convert", kForm1Bin, "--to", "text", "-o", Path("copy.bin")});
  EXPECT_NE(run.err.find("--to text contradicts the output's name " + Path("copy.bin") + ", which says binary"),
            std::string::npos)
      << run.err;
  run = RunTool({"build", kForm1Txt, "-o", Path("copy.txt")});
  EXPECT_NE(run.err.find("build writes a binary description, and " + Path("copy.txt") + " says text"),
            std::string::npos)
      << run.err;
}

}  // namespace
