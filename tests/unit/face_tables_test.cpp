// A face's line metrics read from its tables are FreeType's, for every
// installed face and the design fonts at the sizes windows use and beyond;
// faces whose tables are not read are left to FreeType.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "added_font_folder.h"
#include <letrix/graphics/face_cache.h>
#include <letrix/graphics/face_tables.h>
#include <letrix/graphics/font_config.h>

namespace {

std::vector<fonts::FaceFile> InstalledFaceFiles() {
  using fonts::FcPtr;
  const FcPtr<FcPattern> all(FcPatternCreate());
  const FcPtr<FcObjectSet> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  const FcPtr<FcFontSet> set(FcFontList(fonts::Config(), all.get(), fields.get()));
  std::vector<fonts::FaceFile> files;
  for (int i = 0; set && i < set->nfont; ++i) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
    files.push_back({reinterpret_cast<const char*>(file), index});
  }
  const std::filesystem::path designFonts = LETRIX_BINARY_DIR "/design-fonts";
  std::error_code ignored;
  if (std::filesystem::is_directory(designFonts, ignored))
    for (const auto& entry : std::filesystem::directory_iterator(designFonts))
      if (entry.path().extension() == ".ttf") files.push_back({entry.path().string(), 0});
  return files;
}

TEST(FaceTables, GiveFreeTypesLineMetricsForEveryFaceTheyRead) {
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  bool liberationSans = false;
  for (const fonts::FaceFile& file : InstalledFaceFiles()) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.Path.c_str(), file.Index, &face) != 0) continue;
    for (int em : {1, 2, 5, 8, 10, 11, 12, 13, 15, 16, 20, 27, 33, 48, 64, 96, 100, 160, 333, 2048}) {
      const std::optional<text::LineMetrics> ours = text::TableLineMetrics(file, em);
      if (!ours) break;
      ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em)), 0) << file.Path;
      EXPECT_EQ(ours->Ascent, text::AscentOf(face)) << file.Path << " at " << em;
      EXPECT_EQ(ours->Descent, text::DescentOf(face)) << file.Path << " at " << em;
    }
    liberationSans |= text::TableLineMetrics(file, 11) && std::string(face->family_name) == "Liberation Sans";
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  EXPECT_TRUE(liberationSans) << "the window font's face is read from its tables";
}

TEST(FaceTables, LeaveToFreeTypeWhatTheyDoNotRead) {
  const char* source = LETRIX_SOURCE_DIR "/demo/Form1.txt";
  const struct {
    const char* what;
    fonts::FaceFile file;
    int em;
  } cases[] = {{"no such file", {"/nonexistent/face.ttf", 0}, 11},
               {"not a font", {source, 0}, 11},
               {"a face within a collection", {source, 1}, 11},
               {"no size", {source, 0}, 0}};
  for (const auto& c : cases) EXPECT_FALSE(text::TableLineMetrics(c.file, c.em)) << c.what;
}

}  // namespace

namespace {

// The tables are kept per face, whatever the size first asked: each size,
// read ahead or not, gets its own height, in either style.
TEST(FaceTables, AFaceReadAheadGivesEachSizeItsOwnHeight) {
  for (const bool bold : {false, true}) {
    TFont font;
    font.SetStyle(bold ? TFontStyles{fsBold} : TFontStyles{0});
    text::ReadTableMetricsAhead(font);
    const std::optional<fonts::FaceFile> file = fonts::MatchFace(font.Name(), bold, false);
    ASSERT_TRUE(file.has_value());
    if (!text::TableLineMetrics(*file, 11)) GTEST_SKIP() << "the tables of " << file->Path << " are not read";
    for (const int em : {11, 22, 13, 1, 2048, 2049}) {
      font.SetHeight(-em);
      const std::optional<text::LineMetrics> metrics = text::TableLineMetrics(*file, em);
      const std::optional<int> expected = metrics ? std::optional<int>(metrics->Ascent + metrics->Descent) : std::nullopt;
      EXPECT_EQ(text::TableTextHeight(font), expected) << file->Path << " at " << em << (bold ? " bold" : "");
    }
  }
}

// The tables are kept per face; a font folder added later may
// give the face another file, whose height must then be read anew.
TEST(FaceTables, AHeightKeptIsReadAnewWhenAFontFolderIsAdded) {
  const std::string designFonts = LETRIX_BINARY_DIR "/design-fonts";
  if (!std::filesystem::is_directory(designFonts)) GTEST_SKIP() << "no design fonts in " << designFonts;
  TFont font;
  font.SetName("Arial");  // Liberation Sans here, the design sans face once the folder is added
  font.SetHeight(-40);
  const std::optional<int> before = text::TableTextHeight(font);
  const AddedFontFolder added(designFonts);
  const std::optional<fonts::FaceFile> after = fonts::MatchFace(font.Name(), false, false);
  ASSERT_TRUE(after.has_value());
  const std::optional<text::LineMetrics> metrics = text::TableLineMetrics(*after, 40);
  const std::optional<int> expected = metrics ? std::optional<int>(metrics->Ascent + metrics->Descent) : std::nullopt;
  ASSERT_NE(before, expected) << "the folder changes nothing for " << after->Path;
  EXPECT_EQ(text::TableTextHeight(font), expected) << after->Path;
}

}  // namespace
