// One face-substitution table for every host, and faces told apart from
// the substitutes fontconfig falls back to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <letrix/designing/design_host.h>
#include <letrix/graphics/bitmap.h>
#include <letrix/graphics/canvas.h>
#include <letrix/graphics/text_engine.h>
#include "missing_face.h"

namespace {

// A negative height asks for an em of that many pixels, so the default of -11 means an 11-pixel
// em.
TFont Font(const char* name, int height = -11) {
  TFont f;
  f.SetName(name);
  f.SetHeight(height);
  return f;
}

// Only the last part of the path is kept, so two fonts count as having the same face when their
// files share a name; the folder plays no part.
std::string FileName(const TFont& font) { return std::filesystem::path(text::FaceFileOf(font).Path).filename(); }

// Without a screen object, as in the tool: the table applies all the same.
// Where no face of that name is installed, as here; one that is wins over
// the table (tests/gui/e2e/installed_face_e2e.py).
TEST(FaceSubstitution, TheWindowFontIsMeasuredWithTheTablesFace) {
  const TFont windowFont = Font("MS Sans Serif");
  EXPECT_EQ(FileName(windowFont), FileName(Font("Liberation Sans")));
  EXPECT_TRUE(text::FaceFileOf(windowFont).Substitute);
  TBitmap b;
  b.Canvas()->SetFont(windowFont);
  EXPECT_EQ(b.Canvas()->TextHeight("0"), 13);
}

TEST(FaceSubstitution, AResavedWindowStoresTheTextHeightItIsShownWith) {
  // The source gives neither a font nor a text height, so both strings looked for below have to
  // come from opening and saving.
  const design::Document doc = design::OpenDocument("object Form1: TForm1\nend\n", "bare.txt");
  const std::string text = design::SaveDocument(doc, design::Encoding::Text);
  EXPECT_NE(text.find("Font.Name = 'MS Sans Serif'"), std::string::npos) << text;
  EXPECT_NE(text.find("TextHeight = 13"), std::string::npos) << text;
}

struct FaceCase {
  const char* face;
  bool substitute;
};

// GoogleTest finds this by the argument's type and prints the face name in its messages instead of
// the bytes of the struct.
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.face; }

class FaceKind : public testing::TestWithParam<FaceCase> {
 protected:
  // An alias as a design folder's fonts.conf makes one; a folder of this
  // process's own, as tests run side by side.
  static void SetUpTestSuite() {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("letrix-face-kind-fonts-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "fonts.conf") << "<?xml version=\"1.0\"?><fontconfig><alias binding=\"same\">"
                                         "<family>Letrix Stand In</family><prefer><family>DejaVu Serif</family>"
                                         "</prefer></alias></fontconfig>";
    text::AddFontDirectory(dir.string());
    std::filesystem::remove_all(dir);
  }
  static void TearDownTestSuite() { text::RemoveAddedFontDirectories(); }
};

TEST_P(FaceKind, IsASubstituteOnlyWhenNothingStandsForTheName) {
  EXPECT_EQ(text::FaceFileOf(Font(GetParam().face)).Substitute, GetParam().substitute) << GetParam().face;
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceKind,
                         testing::Values(FaceCase{"Liberation Sans", false}, FaceCase{"liberation sans", false},
                                         FaceCase{"DejaVu Serif", false}, FaceCase{"MS Sans Serif", true},
                                         FaceCase{"Letrix Stand In", false}, FaceCase{kMissingFace, true},
                                         FaceCase{"Monotype Corsiva", true}),
                         [](const testing::TestParamInfo<FaceCase>& c) {
                           std::string name = c.param.face;
                           std::erase(name, ' ');
                           return name + std::to_string(c.index);
                         });

}  // namespace
