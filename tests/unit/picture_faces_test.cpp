// A picture drawn with a substitute face is said: render and build warn on
// stderr, naming the picture, the face and the file, and still succeed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <letrix/designing/design_host.h>
#include "missing_face.h"
#include <letrix/designing/picture_faces.h>
#include "tool_in_process.h"

namespace fs = std::filesystem;

namespace {

// The process id keeps test programs running at the same time from sharing a file. Only the path
// is made here, not the file.
fs::path Scratch(const std::string& name) {
  return fs::temp_directory_path() / ("letrix-faces-" + std::to_string(getpid()) + "-" + name);
}

struct RenderCase {
  const char* face;
  bool warns;
};

// GoogleTest finds this by argument type and prints the face; without it a failing case would show
// the struct as raw bytes.
void PrintTo(const RenderCase& c, std::ostream* os) { *os << c.face; }

class RenderedFace : public testing::TestWithParam<RenderCase> {};

TEST_P(RenderedFace, WarnsOfASubstituteAndStillSucceeds) {
  const fs::path out = Scratch("render.png");
  const VerbsRun ran =
      RunVerbs({"render", "Titre='Abc'", std::string("Font.Name='") + GetParam().face + "'", "-o", out});
  // Removed before the checks, so a failing one leaves nothing behind. If render wrote no file,
  // fs::remove just returns false and the status below still gets reported.
  fs::remove(out);
  EXPECT_EQ(ran.status, 0) << ran.err;
  const bool warned =
      ran.err.find("warning: Letrix1 asks for the face '" + std::string(GetParam().face)) != std::string::npos;
  EXPECT_EQ(warned, GetParam().warns) << ran.err;
  if (GetParam().warns) {
    // The slash is the start of an absolute path: the warning has to name the font file that was
    // used instead.
    EXPECT_NE(ran.err.find("rendered with /"), std::string::npos) << ran.err;
  }
}

// Cases are named by index because test names may not contain the spaces that the faces have.
INSTANTIATE_TEST_SUITE_P(Faces, RenderedFace,
                         testing::Values(RenderCase{kMissingFace, true}, RenderCase{"Liberation Sans", false},
                                         RenderCase{"DejaVu Serif", false}, RenderCase{"MS Sans Serif", true}),
                         [](const testing::TestParamInfo<RenderCase>& c) { return "Case" + std::to_string(c.index); });

// Three pictures cover the choices: Good has an installed face, Missing lacks its face and has a
// title, and Untitled lacks its face too but has no title, so it is not rendered and must not be
// mentioned.
TEST(RenderedFace, BuildWarnsOnlyOfThePicturesItRenders) {
  const fs::path in = Scratch("build.txt"), out = Scratch("build.bin");
  const std::string missing = kMissingFace;
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // build reads it.
  std::ofstream(in) << "object Form1: TForm1\n"
                       "  object Good: TLetrix\n    Titre = 'a'\n    Font.Name = 'Liberation Serif'\n  end\n"
                       "  object Missing: TLetrix\n    Titre = 'b'\n    Font.Name = '" +
                           missing + "'\n  end\n  object Untitled: TLetrix\n    Font.Name = '" + missing +
                           "'\n  end\nend\n";
  const VerbsRun ran = RunVerbs({"build", in.string(), "-o", out.string()});
  fs::remove(in);
  fs::remove(out);
  EXPECT_EQ(ran.status, 0) << ran.err;
  EXPECT_NE(ran.err.find("Missing asks for the face '" + missing + "'"), std::string::npos) << ran.err;
  EXPECT_EQ(ran.err.find("Good"), std::string::npos) << ran.err;
  EXPECT_EQ(ran.err.find("Untitled"), std::string::npos) << ran.err;
}

TEST(PictureFaces, NameEachPicturesFaceAndFile) {
  const design::Document doc = design::OpenDocument(
      "object Form1: TForm1\n  object A: TLetrix\n    Font.Name = 'Liberation Serif'\n  end\n"
      "  object B: TLetrix\n    Font.Name = '" +
          std::string(kMissingFace) + "'\n  end\n  object C: TLetrix\n    Font.Height = -1000000\n  end\nend\n",
      "faces.txt");
  const std::vector<design::PictureFace> faces = design::PictureFaces(*doc.root);
  // None of the three has a Titre, yet each gets an entry, in document order: unlike the warnings
  // of build, this list does not depend on what would be rendered.
  ASSERT_EQ(faces.size(), 3u);
  EXPECT_EQ(faces[0].picture, "A");
  EXPECT_EQ(faces[0].face, "Liberation Serif");
  EXPECT_NE(faces[0].file.find("LiberationSerif"), std::string::npos) << faces[0].file;
  EXPECT_FALSE(faces[0].substitute);
  EXPECT_TRUE(faces[1].substitute);
  // A substituted face still names a file, that of the face used in its place.
  EXPECT_FALSE(faces[1].file.empty());
  // The extreme height of C yields an error text instead of a file, but the entry is kept and the
  // call does not throw.
  EXPECT_TRUE(faces[2].file.empty());
  EXPECT_FALSE(faces[2].error.empty());
}

}  // namespace
