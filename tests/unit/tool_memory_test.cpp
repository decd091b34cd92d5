// The tool's memory follows what it holds, not what it is asked: faces are
// kept per font file, however many names lead to them; and running out of
// memory is said, naming the file, with nothing written.
#include <filesystem>

#include "tool_process.h"

namespace {

constexpr rlim_t kOneGiB = rlim_t{1} << 30;

class ToolMemory : public ToolFolderTest {
 protected:
  void SetUp() override {
    if (UnderAddressSanitizer()) GTEST_SKIP() << "AddressSanitizer's shadow memory leaves no room for ulimit -v";
    ToolFolderTest::SetUp();
  }
};

TEST_F(ToolMemory, ThousandsOfFaceNamesThatFallBackToOneFileTakeTheMemoryOfOne) {
  std::string text = "object Form1: TForm1\n";
  for (int i = 0; i < 2000; ++i)
    text += "  object L" + std::to_string(i) + ": TLetrix\n    Titre = 'Ab'\n    Font.Name = 'No Such Face " +
            std::to_string(i) + "'\n  end\n";
  Write("faces.txt", text + "end\n");
  const ToolRun run = RunTool({"build", Path("faces.txt"), "-o", Path("faces.bin")}, {.addressSpaceLimit = kOneGiB});
  EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 500);
  EXPECT_TRUE(std::filesystem::exists(Path("faces.bin")));
}

TEST_F(ToolMemory, RunningOutOfMemoryNamesTheFileAndWritesNothing) {
  std::string text = "object Form1: TForm1\n";
  for (int i = 0; i < 200000; ++i)
    text += "  object L" + std::to_string(i) + ": TLetrix\n    Left = 1\n    Titre = 'abcdefghijklmnop'\n  end\n";
  Write("many.txt", text + "end\n");
  Write("many.bin", "previous");
  // Room enough to start (under 16 MB) but not for 200,000 pictures (about 90 MB).
  const ToolRun run = RunTool({"resave", Path("many.txt"), "-o", Path("many.bin")}, {.addressSpaceLimit = 48 << 20});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "letrix-design: " + Path("many.txt") + ": memory ran out: nothing is written\n");
  EXPECT_EQ(Read("many.bin"), "previous");
  EXPECT_EQ(Contents(FDir.string()).size(), 2u) << "no unfinished file";
}

}  // namespace
