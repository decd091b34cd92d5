// Names and values in messages reach the terminal quoted as a shell takes
// them back: no escape byte, line break or invalid byte as it is, and never
// more than a bounded part of a long value.
#include <letrix/core/quoted_name.h>

#include <gtest/gtest.h>

#include "tool_process.h"

namespace {

TEST(QuotedName, QuotesAsAShellTakesItBack) {
  const std::pair<std::string, std::string> cases[] = {
      {"out/Form1.bin", "out/Form1.bin"},
      {"two words.txt", "'two words.txt'"},
      {"it's", "'it'\\''s'"},
      {"", "''"},
      {"a\nb", "'a'$'\\n''b'"},
      {"\x1b[31mred", "$'\\E''[31mred'"},
      {std::string("nul\0byte", 8), "'nul'$'\\000''byte'"},
      {"caf\xC3\xA9", "'caf\xC3\xA9'"},  // UTF-8 as it is
      {"caf\xE9", "'caf'$'\\351'"},      // an 8-bit byte that is no UTF-8
      {"\xC2\x9B"
       "c",
       "$'\\302'$'\\233''c'"},  // a C1 control in UTF-8
  };
  for (const auto& [name, quoted] : cases) EXPECT_EQ(QuotedName(name), quoted) << name;
  EXPECT_EQ(QuotedValue("extra"), "'extra'");
}

TEST(QuotedName, ALongValueIsCutInTheMiddleAndItsLengthSaid) {
  const std::string path = "/" + std::string(100000, 'd') + "/Form1.bin";
  const std::string quoted = QuotedName(path);
  EXPECT_LE(quoted.size(), kMaxQuotedBytes + 40);
  EXPECT_EQ(quoted.rfind("/ddd", 0), 0u);
  EXPECT_NE(quoted.find("ddd/Form1.bin (100011 bytes)"), std::string::npos) << quoted;
  // A cut never splits a character.
  std::string accents;
  for (int i = 0; i < 3001; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(QuotedName(accents).find("$'"), std::string::npos) << QuotedName(accents);
  EXPECT_LE(BoundedMessage(path).size(), kMaxMessageBytes + 40);
}

class QuotedNames : public ToolFolderTest {};

// What the tool prints of a file name, a component name and an argument.
TEST_F(QuotedNames, MessagesQuoteNamesAndBoundValues) {
  Write("evil.txt",
        "object Form1: TForm1\n  object Letrix1: TLetrix\n    Titre = 'a'\n    Font.Name = 'No'#27'[31m Face'\n  "
        "end\nend\n");
  // A binary description whose component name holds an escape, a NUL and an
  // 8-bit byte, which no identifier may.
  const char evil[] =
      "TPF0\x06TForm1\x05"
      "Form1\0\x07TLetrix\x08"
      "a\x1b[31m\0\xE9\0\0\0";
  Write("evil.bin", std::string(evil, sizeof evil - 1));
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {"a file name with an escape and a line break",
       {"convert", Path("a\x1b[2J\nb.txt"), "-o", Path("out.txt")},
       "/a'$'\\E''[2J'$'\\n''b.txt': cannot read"},
      {"a face name with an escape",
       {"build", Path("evil.txt"), "-o", Path("out.bin")},
       "warning: Letrix1 asks for the face 'No'$'\\E''[31m Face'"},
      {"a component name with an escape, a NUL and an 8-bit byte",
       {"resave", Path("evil.bin"), "-o", Path("out.bin")},
       "a\\E[31m\\000\\351 \xC2\xBB n'est pas un nom de composant correct"},
      {"an argument of 100,000 characters",
       {"render", "DecalHor=" + std::string(100000, '9'), "-o", Path("out.png")},
       "(100009 bytes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = RunTool(c.args);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    EXPECT_LT(run.err.size(), kMaxMessageBytes + 200) << run.err.substr(0, 300);
  }
}

}  // namespace
