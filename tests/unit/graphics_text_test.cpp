// The text engine through the canvas: measuring and drawing agree, glyphs are
// unsmoothed and sit in their cell, styles and fallbacks behave.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include <letrix/core/exceptions.h>
#include "added_font_folder.h"

#include <letrix/graphics/bitmap.h>
#include <letrix/graphics/canvas.h>
#include <letrix/graphics/font_list.h>
#include <letrix/graphics/text_engine.h>

namespace {

// The colour defaults to red so that glyph pixels can be counted apart from the blue ground and
// yellow brush that Draw uses. A negative height sets the em size, a positive one the height of
// the whole cell.
TFont Font(const char* name, int height, TFontStyles style = 0, TColor color = clRed) {
  TFont f;
  f.SetName(name);
  f.SetHeight(height);
  f.SetStyle(style);
  f.SetColor(color);
  return f;
}

// The bitmap is never given a size: measuring needs only the font set on its canvas.
int Width(const TFont& font, const AnsiString& text) {
  TBitmap b;
  b.Canvas()->SetFont(font);
  return b.Canvas()->TextWidth(text);
}

int Height(const TFont& font, const AnsiString& text) {
  TBitmap b;
  b.Canvas()->SetFont(font);
  return b.Canvas()->TextHeight(text);
}

// The edges start inside out, so the first pixel found sets all four through min and max. A colour
// that is absent leaves Count at 0 and Right and Bottom at -1.
struct Box {
  int Left = INT32_MAX, Top = INT32_MAX, Right = -1, Bottom = -1;  // inclusive
  int Count = 0;
};

// Colours are compared exactly, so a blended shade counts for neither the text nor the ground.
Box PixelsOf(const TBitmap& b, TColor color) {
  Box box;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.Pixel(x, y) == color) {
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x), std::max(box.Bottom, y),
               box.Count + 1};
      }
  return box;
}

// A blue bitmap with the text drawn at (x, y) on a yellow (or clear) brush.
void Draw(TBitmap& b, const TFont& font, int x, int y, const AnsiString& text, bool clear = false) {
  // The order matters: the one brush first paints the ground blue, and only then turns yellow or
  // clear for the text cell. Every caller gets the same 200 by 80 bitmap, which is why the tests
  // count against 200 * 80 pixels.
  b.SetSize(200, 80);
  TCanvas& c = *b.Canvas();
  c.Brush().Color = clBlue;
  c.FillRect({0, 0, 200, 80});
  c.SetFont(font);
  c.Brush().Color = clYellow;
  c.Brush().Style = clear ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
  c.TextOut(x, y, text);
}

const TFont kFonts[] = {
    Font("Liberation Sans", -27),
    Font("Liberation Serif", -20, fsBold | fsItalic),
    Font("DejaVu Sans", 18),
    Font("Symbola", -24, fsBold),  // bold synthesised
    Font("TeX Gyre Heros", -30, fsItalic),
    Font("No Such Face At All", -16),
};

class EachFont : public testing::TestWithParam<TFont> {};

// Each byte is measured alone, the accented ones, CR and LF included. The sum matches only if no
// pair is kerned and a line break neither starts a new line nor resets the width.
TEST_P(EachFont, WidthIsTheSumOfTheCharactersWidths) {
  const AnsiString text = "[+] Help \xE9t\xE9 \x80 Wq\r\nx";
  int sum = 0;
  for (const char c : text) sum += Width(GetParam(), AnsiString(1, c));
  EXPECT_GT(sum, 0);
  EXPECT_EQ(Width(GetParam(), text), sum);
}

// Height comes from the font alone: empty text already has a full line, and a line break adds no
// second one.
TEST_P(EachFont, HeightIsTheSameForAnyText) {
  const int h = Height(GetParam(), "");
  EXPECT_GT(h, 0);
  for (const char* text : {"x", "Wg|", "\xC9", "a\r\nb"}) EXPECT_EQ(Height(GetParam(), text), h) << text;
}

TEST_P(EachFont, GlyphPixelsAreOnlyTheFontColourAndStayOnTheLine) {
  TBitmap b;
  const AnsiString text = "Hxg\r\nH";
  Draw(b, GetParam(), 20, 10, text);
  const int w = Width(GetParam(), text), h = Height(GetParam(), text);
  const Box yellow = PixelsOf(b, clYellow), red = PixelsOf(b, clRed);
  // The three exact colours must add up to all 16000 pixels; a single smoothed edge pixel would
  // make the sum fall short.
  EXPECT_EQ(yellow.Count + red.Count + PixelsOf(b, clBlue).Count, 200 * 80);  // no blended shades
  EXPECT_GT(red.Count, 0);
  // The brush fills exactly the cell; the glyphs stay on its one line.
  EXPECT_EQ(yellow.Left, 20);
  EXPECT_EQ(yellow.Top, 10);
  // Box edges are inclusive, hence the -1: a cell 50 wide starting at column 20 ends at column 69.
  EXPECT_EQ(yellow.Right, 20 + w - 1);
  EXPECT_EQ(yellow.Bottom, 10 + h - 1);
  // Only the top and bottom of the glyphs are held to the cell, since a slanted glyph may overhang
  // it sideways.
  EXPECT_GE(red.Top, 10);
  EXPECT_LT(red.Bottom, 10 + h);
}

INSTANTIATE_TEST_SUITE_P(Fonts, EachFont, testing::ValuesIn(kFonts));

TEST(Text, UprightGlyphsSitOnTheBaselineInsideTheCell) {
  const TFont font = Font("Liberation Sans", -27);
  const text::LineMetrics m = text::Metrics(font);
  TBitmap b;
  Draw(b, font, 20, 10, "HHH", true);
  const Box red = PixelsOf(b, clRed);
  // The cell starts at row 10 and the baseline lies Ascent rows below that, so the last row of an
  // H is the one just above the baseline.
  EXPECT_EQ(red.Bottom, 10 + m.Ascent - 1);  // H has no descender
  EXPECT_GE(red.Left, 20);
  EXPECT_LT(red.Right, 20 + Width(font, "HHH"));
  EXPECT_GT(red.Top, 10);                                      // the cell has room above capitals
  EXPECT_EQ(PixelsOf(b, clBlue).Count, 200 * 80 - red.Count);  // a clear brush paints glyphs only
}

TEST(Text, PositiveHeightIsTheCellHeight) {
  for (const char* name : {"Liberation Sans", "DejaVu Serif", "TeX Gyre Termes"}) {
    // The cell of a 27-pixel em is measured first, then asked for as a positive height; the font
    // chosen for it must measure that same cell again.
    const int cell = Height(Font(name, -27), "");
    EXPECT_EQ(Height(Font(name, cell), ""), cell) << name;
  }
}

TEST(Text, MissingFaceIsDrawnWithFontconfigsSubstitute) {
  const TFont missing = Font("No Such Face At All", -20), fallback = Font("sans-serif", -20);
  EXPECT_EQ(Width(missing, "Bonjour"), Width(fallback, "Bonjour"));
  EXPECT_EQ(Height(missing, ""), Height(fallback, ""));
}

// Symbola stands for a face whose bold and italic are made from the regular glyphs. Emboldening
// must widen the advance as well, while slanting only pushes the upper parts of the glyphs to the
// right.
TEST(Text, SynthesisedStylesChangeTheGlyphs) {
  const TFont regular = Font("Symbola", -24), bold = Font("Symbola", -24, fsBold),
              italic = Font("Symbola", -24, fsItalic);
  EXPECT_GT(Width(bold, "Bonjour"), Width(regular, "Bonjour"));
  EXPECT_EQ(Width(italic, "Bonjour"), Width(regular, "Bonjour"));  // slant adds no advance
  TBitmap upright, slanted;
  Draw(upright, regular, 20, 10, "IIII", true);
  Draw(slanted, italic, 20, 10, "IIII", true);
  EXPECT_GT(PixelsOf(slanted, clRed).Right, PixelsOf(upright, clRed).Right);
}

TEST(Text, UnderlineAndStrikeOutRunTheWholeWidth) {
  for (const TFontStyles style : {TFontStyles{fsUnderline}, TFontStyles{fsStrikeOut}}) {
    // The spaces in the measured text keep glyphs from filling a row by themselves, so a row that
    // is red over the whole width can only be a line.
    const TFont font = Font("Liberation Sans", -27, style);
    const int w = Width(font, "i i");
    TBitmap b;
    Draw(b, font, 20, 10, "i i", true);
    // This is the first row below the upright glyphs. Full rows from here down belong to an
    // underline, those above it to a strike-out.
    const int baseline = 10 + text::Metrics(font).Ascent;
    int fullRows = 0;
    for (int y = 10; y < 10 + Height(font, ""); ++y) {
      int run = 0;
      for (int x = 20; x < 20 + w; ++x) run += b.Pixel(x, y) == clRed;
      if (run == w) {
        ++fullRows;
        EXPECT_EQ(style == fsUnderline, y >= baseline) << y;
      }
    }
    EXPECT_GE(fullRows, 1) << style;
  }
}

// The first text starts beyond the left and top edges, the second runs out over the right and
// bottom ones.
TEST(Text, ClipsGlyphsAtTheBitmapsEdges) {
  TBitmap b;
  b.SetSize(10, 10);
  TCanvas& c = *b.Canvas();
  c.SetFont(Font("DejaVu Sans", -40));
  c.Brush().Style = TBrushStyle::bsClear;
  c.TextOut(-15, -20, "MW");
  c.TextOut(5, 5, "MW");
  EXPECT_GT(PixelsOf(b, clRed).Count, 0);
}

// Text drawn across a small bitmap's edges is the same text drawn inside a
// large one, cut: glyphs are clipped pixel by pixel, whichever side they
// leave by. Each case is tried at eight neighbouring columns, so that the
// left edge falls at every place in a mask byte.
struct Cut {
  // Where the text starts relative to the small bitmap; negative values put its start left of or
  // above the edge.
  int x, y;
};

class ClippedText : public testing::TestWithParam<Cut> {};

// The first pixel where the cut and the whole differ, or "".
std::string CutDifference(int x, int y) {
  // The large bitmap is 213 pixels square and its text is moved by 100 both ways, so small pixel
  // (0, 0) matches large pixel (100, 100). The farthest start tried, x = -63 - 7 = -70, lands at
  // column 30 there, still inside.
  constexpr int kSize = 13, kMargin = 100;
  const TFont font = Font("DejaVu Sans", -40, fsBold);
  const auto draw = [&](TBitmap& b, int size, int left, int top) {
    b.SetSize(size, size);
    b.Canvas()->SetFont(font);
    b.Canvas()->Brush().Style = TBrushStyle::bsClear;
    b.Canvas()->TextOut(left, top, "MW@j");
  };
  TBitmap small, large;
  draw(small, kSize, x, y);
  draw(large, kSize + 2 * kMargin, x + kMargin, y + kMargin);
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px)
      if (small.Pixel(px, py) != large.Pixel(px + kMargin, py + kMargin))
        return "text at " + std::to_string(x) + ", " + std::to_string(y) + ": pixel " + std::to_string(px) + ", " +
               std::to_string(py);
  // Two blank windows would match as well, so a case that draws no red pixel in the small bitmap
  // counts as a failure.
  return PixelsOf(small, clRed).Count > 0 ? "" : "nothing drawn at " + std::to_string(x) + ", " + std::to_string(y);
}

TEST_P(ClippedText, IsTheSameTextCutAtTheEdges) {
  for (int dx = 0; dx < 8; ++dx) EXPECT_EQ(CutDifference(GetParam().x - dx, GetParam().y), "");
}

INSTANTIATE_TEST_SUITE_P(Offsets, ClippedText,
                         testing::Values(Cut{-15, -20}, Cut{-1, -10}, Cut{-9, -3}, Cut{-17, -12}, Cut{-30, -25},
                                         Cut{-63, -10}, Cut{7, -30}, Cut{3, -5}, Cut{-44, -15}, Cut{-5, -28}));

// Sizes past the old 2048-pixel cap are drawn at their size; past what
// FreeType draws, measuring and drawing fail with the guard's error rather
// than measuring 0.
TEST(Text, LargeFontsAreDrawnAtTheirSize) {
  const int small = Height(Font("Liberation Sans", -1000), "A");
  for (const int em : {2048, 2100, 4000}) {
    const TFont large = Font("Liberation Sans", -em);
    // The height measured at 1000 is scaled up, with slack for rounding that grows with the size:
    // em / 1000 is an integer division, so 2100 allows 4 pixels and 4000 allows 6.
    EXPECT_NEAR(Height(large, "A"), small * em / 1000.0, 2 + em / 1000) << em;
    EXPECT_NEAR(Width(large, "AA"), 2 * Width(large, "A"), 1) << em;
  }
  EXPECT_GT(Height(Font("Liberation Sans", 2500), "A"), 2400);  // a cell height
}

TEST(Text, SizesBeyondWhatCanBeDrawnFailWithTheGuardsError) {
  // Both signs are tried, as em sizes and cell heights take different ways to a size. INT_MIN has
  // no positive counterpart in an int, so its sign cannot simply be dropped.
  for (const int height : {-65536, -1000000, INT_MIN, 80000, INT_MAX}) {
    const TFont huge = Font("Liberation Sans", height);
    EXPECT_THROW(Width(huge, "abc"), EOutOfResources) << height;
    EXPECT_THROW(Height(huge, "abc"), EOutOfResources) << height;
    TBitmap b;
    EXPECT_THROW(Draw(b, huge, 0, 0, "abc"), EOutOfResources) << height;
    // Draw fills the ground before it calls TextOut, so an all-blue bitmap shows that the error
    // came before any pixel of the cell or glyphs was painted.
    EXPECT_EQ(PixelsOf(b, clBlue).Count, 200 * 80);
  }
}

TEST(Text, AddedFontDirectoryAppliesItsFontsConf) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "letrix-graphics-font-dir";
  std::filesystem::create_directories(dir);
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the folder is added.
  std::ofstream(dir / "fonts.conf") << "<?xml version=\"1.0\"?><fontconfig><alias binding=\"same\">"
                                       "<family>Letrix Alias Face</family><prefer><family>Symbola</family></prefer>"
                                       "</alias></fontconfig>";
  const TFont alias = Font("Letrix Alias Face", -20), symbola = Font("Symbola", -20);
  EXPECT_NE(Height(alias, ""), Height(symbola, ""));  // a fallback face first
  {
    // The alias holds only while this object lives; the checks before and after the block depend
    // on its scope.
    const AddedFontFolder added(dir.string());
    EXPECT_EQ(Height(alias, ""), Height(symbola, ""));
    EXPECT_EQ(Width(alias, "Bonjour"), Width(symbola, "Bonjour"));
  }
  EXPECT_NE(Height(alias, ""), Height(symbola, ""));  // gone with the folder
  std::filesystem::remove_all(dir);
  // The parent folder has just been removed, so this path cannot exist.
  EXPECT_THROW(text::AddFontDirectory((dir / "missing").string()), Exception);
}

TEST(FontList, NamesTheInstalledFamiliesInWindows1252) {
  const std::vector<AnsiString> names = InstalledFontFamilies();
  EXPECT_NE(std::find(names.begin(), names.end(), "Liberation Sans"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "DejaVu Sans"), names.end());
  // 31 characters is also where TFont cuts a face name, so each listed name can be set on a font
  // whole.
  for (const AnsiString& name : names) EXPECT_LE(name.size(), 31u) << name;
}

}  // namespace
