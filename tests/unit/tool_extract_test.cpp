// extract writes every stored picture, or none: a picture without a name
// gets one no component can have, no output overwrites another, and a
// failure leaves the folder as it was.
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include <letrix/graphics/bitmap.h>
#include "tool_process.h"

namespace fs = std::filesystem;

namespace {

class ToolExtract : public ToolFolderTest {
 public:
  // A built description of picture components, named as given ("" for none).
  std::string Built(const std::vector<std::pair<std::string, std::string>>& pictures) {
    // An unnamed picture is written as object TLetrix, with no colon, and a named one as object
    // unnamed: TLetrix.
    std::string text = "object Form1: TForm1\n";
    for (const auto& [name, titre] : pictures)
      text += "  object " + (name.empty() ? "" : name + ": ") + "TLetrix\n    Titre = '" + titre + "'\n  end\n";
    Write("form.txt", text + "end\n");
    const ToolRun run = RunTool({"build", Path("form.txt"), "-o", Path("form.bin")});
    // Not ASSERT_EQ, which returns without a value and so cannot be used in a function that
    // returns a string.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return Path("form.bin");
  }
  // Decodes the BMP to measure it, so a test can tell by width which Titre a file holds.
  int WidthOf(const std::string& name) const {
    TBitmap bitmap;
    bitmap.LoadFromBmp(Read(name));
    return bitmap.Width();
  }
};

TEST_F(ToolExtract, PicturesWithoutANameGetOneThatCannotClashAndTheToolSaysSo) {
  // The titles grow from one letter to four, so the widths checked below rise in the same order
  // and show that no picture went into another's file.
  const std::string form = Built({{"", "a"}, {"unnamed", "bb"}, {"", "cccc"}});
  const ToolRun run = RunTool({"extract", form, "-o", Path("pictures")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::set<std::string> written;
  for (const auto& entry : fs::directory_iterator(Path("pictures"))) written.insert(entry.path().filename());
  // The number is the component's place counted from 1, not a count of the unnamed: the third
  // component is the second without a name, yet gets 3.
  EXPECT_EQ(written, (std::set<std::string>{"unnamed-1.bmp", "unnamed-1.png", "unnamed.bmp", "unnamed.png",
                                            "unnamed-3.bmp", "unnamed-3.png"}));
  EXPECT_LT(WidthOf("pictures/unnamed-1.bmp"), WidthOf("pictures/unnamed.bmp"));
  EXPECT_LT(WidthOf("pictures/unnamed.bmp"), WidthOf("pictures/unnamed-3.bmp"));
  for (const char* place : {"1", "3"})
    EXPECT_NE(run.err.find("the picture component at place " + std::string(place) + " has no name: written as " +
                           Path("pictures") + "/unnamed-" + place + ".bmp and .png"),
              std::string::npos)
        << run.err;
}

TEST_F(ToolExtract, TheFolderIsMadeWithItsParentsHoweverItIsWritten) {
  const std::string form = Built({{"Letrix1", "a"}});
  // One path ends in a slash and the other doubles it, and in both the parent is missing as well
  // as the folder.
  for (const char* folder : {"new/pictures/", "other//pictures"}) {
    SCOPED_TRACE(folder);
    const ToolRun run = RunTool({"extract", form, "-o", Path(folder)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_regular_file(Path(folder) + "/Letrix1.png"));
  }
}

struct HalfwayFailure {
  const char* name;
  std::function<void(ToolFolderTest&)> prepare;  // in "pictures", which holds "keep.txt"
  const char* reason;
};

TEST_F(ToolExtract, AFailureLeavesTheFolderAsItWas) {
  // Each obstacle below hits the second or third picture, so the first could already have been
  // written when it is met.
  const std::string form = Built({{"Letrix1", "a"}, {"Letrix2", "bb"}, {"Letrix3", "ccc"}});
  const HalfwayFailure cases[] = {
      {"a name taken by a folder", [](ToolFolderTest& t) { fs::create_directory(t.Path("pictures/Letrix2.png")); },
       "Letrix2.png: is a folder: not written"},
      {"a read-only picture",
       [](ToolFolderTest& t) {
         t.Write("pictures/Letrix3.bmp", "old");
         ::chmod(t.Path("pictures/Letrix3.bmp").c_str(), 0444);
       },
       "Letrix3.bmp: is read-only"},
      {"a link that makes one output another",
       [](ToolFolderTest& t) {
         t.Write("pictures/Letrix1.png", "old");
         // The link's target is relative and so resolves inside pictures: writing Letrix3.png
         // through the link would overwrite Letrix1.png.
         fs::create_symlink("Letrix1.png", t.Path("pictures/Letrix3.png"));
       },
       "Letrix3.png: is the same file as "},
  };
  for (const HalfwayFailure& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Path("pictures"));
    fs::create_directory(Path("pictures"));
    Write("pictures/keep.txt", "kept");
    c.prepare(*this);
    // Taken after prepare, so that the obstacle itself belongs to the state that must survive.
    const auto before = Contents(Path("pictures"));
    const ToolRun run = RunTool({"extract", form, "-o", Path("pictures")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_EQ(Contents(Path("pictures")), before);
  }
}

TEST_F(ToolExtract, AFailureRemovesTheFoldersItMade) {
  // 253 letters and the four characters of .bmp make 257 bytes, over the usual Linux limit of 255
  // for one name.
  const std::string tooLong(253, 'L');  // a name the reader takes, too long with .bmp
  const std::string form = Built({{"Letrix1", "a"}, {tooLong, "b"}});
  const ToolRun run = RunTool({"extract", form, "-o", Path("new/pictures")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find(tooLong + ".bmp: cannot write: File name too long"), std::string::npos) << run.err;
  // Checking the outer folder covers both, as pictures lies inside it.
  EXPECT_FALSE(fs::exists(Path("new")));
}

}  // namespace
