// The design fonts made by assets/design-fonts: each face name that a stored
// picture names finds our font through fontconfig, and FreeType measures the
// picture's Titre in it as the picture's size less its margins.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <letrix/core/win1252.h>
#include "added_font_folder.h"
#include <letrix/graphics/font.h>
#include <letrix/graphics/text_engine.h>

namespace {

struct Picture {
  const char* Name;
  const char* FaceName;
  int Em;  // the stored font height, without its minus sign
  const char* Titre;
  int Width, Height;  // of the stored picture
  int DecalHor = 2, DecalVert = 2;
};

const Picture kPictures[] = {
    {"Letrix1", "Transport MT", 64, "qsdfghjkmwxcvbn", 959, 67},
    {"Letrix3", "Vacation MT", 96, "r", 100, 100},
    {"Letrix4", "Almanac MT", 96, "y", 100, 96},
    {"Letrix7", "Bon Apetit MT", 64, "n", 88, 68},
    {"Letrix8", "Sports Three MT", 160, "v", 178, 164},
    {"Letrix9", "Signs MT", 48, "e", 80, 52},
    {"Letrix6", "Arial", 27, "[+] Help", 99, 36},
    {"Letrix5", "Lucida Bright Math Symbol", 48, "'-", 80, 55},
    {"Letrix2", "Monotype Corsiva", 27, "Bonjour", 96, 43, 10, 5},
};

void PrintTo(const Picture& p, std::ostream* os) { *os << p.Name << " (" << p.FaceName << ")"; }

const Picture& PictureNamed(std::string_view name) {
  return *std::find_if(std::begin(kPictures), std::end(kPictures), [&](const Picture& p) { return p.Name == name; });
}

const std::string kFontDir = LETRIX_BINARY_DIR "/design-fonts";

class DesignFontTest : public testing::TestWithParam<Picture> {
 protected:
  static void SetUpTestSuite() {
    // A configuration of our own with the system's fonts too, as the
    // platform will have it, so that their aliases compete with ours.
    config_ = FcInitLoadConfigAndFonts();
    ASSERT_NE(config_, nullptr);
    const auto* dir = reinterpret_cast<const FcChar8*>(kFontDir.c_str());
    const std::string conf = kFontDir + "/fonts.conf";
    ASSERT_TRUE(FcConfigAppFontAddDir(config_, dir)) << kFontDir << ": build the target design_fonts";
    ASSERT_TRUE(FcConfigParseAndLoad(config_, reinterpret_cast<const FcChar8*>(conf.c_str()), FcTrue)) << conf;
    ASSERT_EQ(FT_Init_FreeType(&library_), 0);
  }

  static void TearDownTestSuite() {
    FT_Done_FreeType(library_);
    FcConfigDestroy(config_);
  }

  void SetUp() override {
    file_ = MatchedFile(GetParam().FaceName);
    ASSERT_EQ(FT_New_Face(library_, file_.c_str(), 0, &face_), 0) << file_;
    ASSERT_EQ(FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(GetParam().Em)), 0);
  }

  void TearDown() override {
    if (face_) FT_Done_Face(face_);
  }

  static std::string MatchedFile(const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config_, pattern, &result);
    std::string path;
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      path = reinterpret_cast<const char*>(file);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return path;
  }

  static FcConfig* config_;
  static FT_Library library_;
  std::string file_;
  FT_Face face_ = nullptr;
};

FcConfig* DesignFontTest::config_ = nullptr;
FT_Library DesignFontTest::library_ = nullptr;

TEST_P(DesignFontTest, StoredFaceNameFindsOurFontUnderAFamilyOfOurOwn) {
  EXPECT_EQ(file_.rfind(kFontDir + "/", 0), 0u) << file_;
  EXPECT_NE(std::string(face_->family_name), GetParam().FaceName);
}

// Hinted as the pictures are drawn, and unhinted, which catches an advance
// that is not a whole number of pixels and only rounds to the right sum.
TEST_P(DesignFontTest, TextExtentIsThePictureLessItsMargins) {
  const Picture& p = GetParam();
  const FT_Int32 loadModes[] = {FT_LOAD_TARGET_MONO, FT_LOAD_NO_HINTING};
  for (FT_Int32 flags : loadModes) {
    SCOPED_TRACE(flags == FT_LOAD_NO_HINTING ? "unhinted" : "monochrome hinting");
    FT_Pos width = 0;
    for (const char* c = p.Titre; *c; ++c) {
      ASSERT_NE(FT_Get_Char_Index(face_, static_cast<unsigned char>(*c)), 0u) << "no glyph for " << *c;
      ASSERT_EQ(FT_Load_Char(face_, static_cast<unsigned char>(*c), flags), 0);
      width += face_->glyph->advance.x;
    }
    EXPECT_EQ(width, 64 * (p.Width - 2 * p.DecalHor));
  }
  const FT_Size_Metrics& m = face_->size->metrics;
  EXPECT_EQ(m.ascender - m.descender, 64 * (p.Height - 2 * p.DecalVert));
}

// The platform's text engine, which draws the pictures, finds and measures
// them the same way once it has the folder.
TEST_P(DesignFontTest, TextEngineMeasuresThePictureLessItsMargins) {
  const Picture& p = GetParam();
  const AddedFontFolder added(kFontDir);
  TFont font;
  font.SetName(p.FaceName);
  font.SetHeight(-p.Em);
  EXPECT_EQ(text::TextWidth(font, p.Titre), p.Width - 2 * p.DecalHor);
  EXPECT_EQ(text::TextHeight(font), p.Height - 2 * p.DecalVert);
}

// Drawn with the cell's top-left corner at the margins, the glyphs stay inside
// the picture and fill at least half of the cell each way.
TEST_P(DesignFontTest, GlyphsFillTheirCellWithinThePicture) {
  const Picture& p = GetParam();
  const int ascent = static_cast<int>(face_->size->metrics.ascender >> 6);
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  int penX = p.DecalHor;
  for (const char* c = p.Titre; *c; ++c) {
    ASSERT_EQ(FT_Load_Char(face_, static_cast<unsigned char>(*c), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), 0);
    const FT_GlyphSlot g = face_->glyph;
    if (g->bitmap.width > 0 && g->bitmap.rows > 0) {
      const int x = penX + g->bitmap_left, y = p.DecalVert + ascent - g->bitmap_top;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + static_cast<int>(g->bitmap.width));
      bottom = std::max(bottom, y + static_cast<int>(g->bitmap.rows));
    }
    penX += static_cast<int>(g->advance.x >> 6);
  }
  EXPECT_GE(left, 0);
  EXPECT_GE(top, 0);
  EXPECT_LE(right, p.Width);
  EXPECT_LE(bottom, p.Height);
  EXPECT_GE(2 * (right - left), p.Width - 2 * p.DecalHor);
  EXPECT_GE(2 * (bottom - top), p.Height - 2 * p.DecalVert);
}

auto PictureName(const testing::TestParamInfo<Picture>& p) { return std::string(p.param.Name); }

INSTANTIATE_TEST_SUITE_P(Pictures, DesignFontTest, testing::ValuesIn(kPictures), PictureName);

// The lettering faces map all of Windows-1252 besides their Titre, so that a
// designer who changes the Titre still sees it in the face.
class LetteringFontTest : public DesignFontTest {
 protected:
  using Ink = std::vector<std::pair<int, int>>;  // pixels: x from the pen, y up from the baseline

  struct Box {
    int left = INT_MAX, right = INT_MIN, bottom = INT_MAX, top = INT_MIN;
  };

  // The glyph as the pictures draw it.
  Ink InkOf(char32_t cp) {
    Ink ink;
    if (FT_Load_Char(face_, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
      ADD_FAILURE() << "cannot draw U+" << std::hex << static_cast<unsigned>(cp);
      return ink;
    }
    const FT_GlyphSlot g = face_->glyph;
    for (int row = 0; row < static_cast<int>(g->bitmap.rows); ++row) {
      for (int col = 0; col < static_cast<int>(g->bitmap.width); ++col) {
        if (g->bitmap.buffer[row * g->bitmap.pitch + col / 8] & (0x80 >> (col % 8))) {
          ink.emplace_back(g->bitmap_left + col, g->bitmap_top - row);
        }
      }
    }
    return ink;
  }

  // The box round the ink between two rows.
  static Box BoxOf(const Ink& ink, int bottom = INT_MIN, int top = INT_MAX) {
    Box box;
    for (auto [x, y] : ink) {
      if (y < bottom || y > top) continue;
      box = {std::min(box.left, x), std::max(box.right, x), std::min(box.bottom, y), std::max(box.top, y)};
    }
    return box;
  }

  int Advance(char32_t cp) {
    EXPECT_EQ(FT_Load_Char(face_, cp, FT_LOAD_TARGET_MONO), 0);
    return static_cast<int>(face_->glyph->advance.x >> 6);
  }
};

TEST_P(LetteringFontTest, DrawsEveryPrintableWindows1252Character) {
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    const char32_t cp = Win1252ToCodePoint(static_cast<unsigned char>(byte));
    if (byte == 0x7F || (cp >= 0x80 && cp < 0xA0)) continue;  // delete, and the five unassigned codes
    SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << byte);
    EXPECT_NE(FT_Get_Char_Index(face_, cp), 0u);
    EXPECT_EQ(InkOf(cp).empty(), cp == U' ' || cp == U'\u00A0');
    EXPECT_GT(Advance(cp), 0);
  }
}

// Drawn at the Titre's scale: within the rows of its base letter an accented
// letter covers the base letter's box, to a pixel; the accent lies beyond
// them; the advance is the base letter's. The bases include letters of the
// Titres (e; o, n, u), which hold the rest of the code page to their scale.
// The script's accented I drops the swash of its plain I, so I is left out.
TEST_P(LetteringFontTest, AccentedLetterIsItsBaseLetterWithTheAccent) {
  const struct {
    char base;
    const char* accented;  // UTF-8
  } kLetters[] = {
      {'A', "ÀÁÂÃÄÅ"}, {'C', "Ç"},     {'E', "ÈÉÊË"}, {'N', "Ñ"},      {'O', "ÒÓÔÕÖ"}, {'S', "Š"},
      {'U', "ÙÚÛÜ"},   {'Y', "ÝŸ"},    {'Z', "Ž"},    {'a', "àáâãäå"}, {'c', "ç"},     {'e', "èéêë"},
      {'n', "ñ"},      {'o', "òóôõö"}, {'s', "š"},    {'u', "ùúûü"},   {'y', "ýÿ"},    {'z', "ž"},
  };
  for (const auto& letter : kLetters) {
    const Box base = BoxOf(InkOf(static_cast<unsigned char>(letter.base)));
    const int advance = Advance(static_cast<unsigned char>(letter.base));
    for (char c : Utf8ToWin1252(letter.accented)) {
      const char32_t cp = Win1252ToCodePoint(static_cast<unsigned char>(c));
      SCOPED_TRACE(testing::Message() << letter.base << " and U+" << std::hex << static_cast<unsigned>(cp));
      const Ink ink = InkOf(cp);
      const Box body = BoxOf(ink, base.bottom, base.top);
      EXPECT_NEAR(body.left, base.left, 1);
      EXPECT_NEAR(body.right, base.right, 1);
      EXPECT_NEAR(body.bottom, base.bottom, 1);
      EXPECT_NEAR(body.top, base.top, 1);
      const auto accent = [&](std::pair<int, int> p) { return p.second < base.bottom || p.second > base.top; };
      EXPECT_TRUE(std::any_of(ink.begin(), ink.end(), accent));
      EXPECT_EQ(Advance(cp), advance);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lettering, LetteringFontTest,
                         testing::Values(PictureNamed("Letrix6"), PictureNamed("Letrix2")), PictureName);

}  // namespace
