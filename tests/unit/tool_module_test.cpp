// The tool without a usable verbs module: convert, which the program runs
// itself, still works; a verb of the module ends with a message saying what
// is missing or wrong, never with a crash.
#include <filesystem>

#include <letrix/designing/file_io.h>
#include "module_interface.h"
#include "tool_process.h"

namespace {

namespace fs = std::filesystem;

class ToolModule : public ToolFolderTest {
 public:
  // A copy of the program in a folder of its own, with module beside it
  // when given, so that the build's module is not found (nor an installed
  // one, unless the build's prefix holds one).
  std::string LoneProgram(const std::string& module = "") const {
    const fs::path folder = FDir / "alone";
    fs::create_directories(folder);
    fs::copy_file(ToolPath(), folder / "letrix-design");
    if (!module.empty()) Write("alone/letrix-design-verbs.so", module);
    return (folder / "letrix-design").string();
  }
};

TEST_F(ToolModule, ConvertNeedsNoModule) {
  const ToolRun run = RunTool({"convert", kForm1Bin, "-o", "-"}, {.program = LoneProgram()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.rfind("object Form1", 0), 0u);
}

TEST_F(ToolModule, AVerbOfTheModuleSaysWhatIsMissingOrBroken) {
  const struct {
    const char* name;
    std::string module;  // beside the program; none when empty
    std::string errSays;
  } cases[] = {
      {"no module", "", "render needs the verbs module letrix-design-verbs.so, which is in none of "},
      {"a module that is no shared object", "not a module", "render cannot load the verbs module "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(FDir / "alone");
    const ToolRun run = RunTool({"render", "Titre='a'", "-o", Path("a.png")}, {.program = LoneProgram(c.module)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("letrix-design: " + c.errSays), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(Path("a.png")));
  }
}

TEST_F(ToolModule, UsageAndUnknownVerbsNeedNoModule) {
  const std::string program = LoneProgram();
  EXPECT_EQ(RunTool({"--version"}, {.program = program}).exitCode, 0);
  const ToolRun unknown = RunTool({"paint"}, {.program = program});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.err.find("unknown verb: 'paint'"), std::string::npos) << unknown.err;
}

// The program sends these names to the module: each must be there.
TEST(ToolModuleVerbs, EveryVerbSentToTheModuleIsInIt) {
  for (const std::string_view name : design::kModuleVerbNames)
    EXPECT_NE(design::ModuleVerb(std::string(name)), nullptr) << name;
}

}  // namespace
