// Rendering in the designing state: when it happens and what it draws.
#include <gtest/gtest.h>

#include <letrix/core/exceptions.h>
#include <letrix/graphics/bitmap.h>
#include <letrix/graphics/canvas.h>
#include "letrix_test_support.h"

namespace {

// Dereferences the graphic unchecked, so call it only once something has rendered.
const TBitmap& Shown(const TLetrix& l) { return *l.Picture()->Graphic(); }

// The extent that the canvas reports for a text in a font.
std::pair<int, int> Extent(const TFont& font, const AnsiString& text) {
  // The bitmap is never given a size: only its canvas is needed, to measure the text with the same
  // font the component draws with.
  TBitmap b;
  b.Canvas()->SetFont(font);
  return {b.Canvas()->TextWidth(text), b.Canvas()->TextHeight(text)};
}

TEST(LetrixRendering, HelpWithNewComponentValuesIsTextExtentPlusMargins) {
  auto l = DesignedLetrix();
  l->SetTitre("[+] Help");
  const auto [w, h] = Extent(*l->Font(), "[+] Help");
  ASSERT_GT(w, 0);
  // The 4 is a new component's margin of 2 on both sides: 2 + w + 2 across, and the same for the
  // height.
  EXPECT_EQ(Shown(*l).Width(), w + 4);
  EXPECT_EQ(Shown(*l).Height(), h + 4);
  EXPECT_EQ(l->Width(), w + 4);
  EXPECT_EQ(l->Height(), h + 4);
  // Hooked on after the first title, so that only the rendering for the second one is counted.
  RenderSpy spy(*l);
  l->SetTitre("[+] Help!");
  ASSERT_EQ(spy.Count(), 1u);
  // White comes first because the scan starts in the margin. Exactly two colours also means that
  // glyph edges are not blended into the background. ColorToRGB is needed because clWindowText
  // names a system colour, while pixels hold its RGB value.
  EXPECT_EQ(spy.Renderings()[0].colours, (std::vector<TColor>{clWhite, ColorToRGB(clWindowText)}));
}

TEST(LetrixRendering, NothingRendersOutsideTheDesigningStateOrWhileLoading) {
  TLetrix running(nullptr);
  running.SetTitre("abc");
  running.SetCouleurFond(clRed);
  EXPECT_TRUE(running.Picture()->Empty());
  EXPECT_EQ(running.Width(), 105);

  auto loading = DesignedLetrix();
  loading->SetLoading(true);
  loading->SetTitre("abc");
  // A height of -40 would change the size of a rendered picture, so a Height still at 105 shows
  // that the font's change was not acted on either.
  loading->Font()->SetHeight(-40);
  EXPECT_TRUE(loading->Picture()->Empty());
  EXPECT_EQ(loading->Height(), 105);
}

TEST(LetrixRendering, OnlyRealChangesRender) {
  auto l = DesignedLetrix();
  EXPECT_TRUE(l->Picture()->Empty());  // an empty Titre renders nothing
  l->SetCadre(TCadreType::caStandard);
  EXPECT_TRUE(l->Picture()->Empty());
  l->SetTitre("Abc");
  // Starts counting after the rendering of "Abc". The calls down to the zero count repeat values
  // the component already has: some set above, the others those of a new component.
  RenderSpy spy(*l);
  l->SetTitre("Abc");
  l->SetCouleurFond(clWhite);
  l->SetCadre(TCadreType::caStandard);
  l->SetDecalHor(2);
  l->SetDecalVert(2);
  l->Font()->SetName("Arial");
  // The component's own font is handed back to it here; below, a separate object with equal values
  // is. Neither may render, so fonts have to be compared by value and not by address.
  l->SetFont(l->Font());
  TFont equal;
  equal.Assign(l->Font());
  l->SetFont(&equal);
  EXPECT_EQ(spy.Count(), 0u);
  l->SetTitre("abc");  // letter case counts
  l->SetCouleurFond(clYellow);
  l->SetDecalVert(3);
  // One rendering each for the title, the background and the margin.
  EXPECT_EQ(spy.Count(), 3u);
}

TEST(LetrixRendering, ClearingTitreKeepsTheLastPicture) {
  auto l = DesignedLetrix();
  l->SetTitre("Abc");
  const int w = l->Width();
  // An empty Titre renders nothing, so neither the bitmap nor the size taken from it is touched.
  l->SetTitre("");
  ASSERT_FALSE(l->Picture()->Empty());
  EXPECT_EQ(l->Width(), w);
  EXPECT_EQ(Shown(*l).Width(), w);
}

TEST(LetrixRendering, SetFontChangingFaceAndColourRendersTwiceTheSecondStaying) {
  auto l = DesignedLetrix();
  l->SetTitre("Bonjour");
  TFont other;
  other.Assign(l->Font());
  other.SetName("Liberation Serif");
  other.SetColor(clRed);
  RenderSpy spy(*l);
  l->SetFont(&other);
  ASSERT_EQ(spy.Count(), 2u);
  // The first rendering has the new face but still the old text colour; the second adds the red.
  // Their equal widths show that the face was already in place the first time, since colour does
  // not alter the extent.
  EXPECT_EQ(spy.Renderings()[0].colours, (std::vector<TColor>{clWhite, ColorToRGB(clWindowText)}));
  EXPECT_EQ(spy.Renderings()[1].colours, (std::vector<TColor>{clWhite, clRed}));
  EXPECT_EQ(spy.Renderings()[0].width, spy.Renderings()[1].width);
  EXPECT_EQ(Shown(*l).Width(), spy.Renderings()[1].width);
}

class LetrixFrame : public ::testing::TestWithParam<TCadreType> {};

TEST_P(LetrixFrame, OuterPixelsFollowTheFrameRulesAndInsideIsBackgroundOrText) {
  auto l = DesignedLetrix();
  // Aqua and red occur in no frame, so a black or white frame pixel that strays inside cannot pass
  // for background or text.
  l->SetCouleurFond(clAqua);
  l->Font()->SetColor(clRed);
  // Wide margins leave room between the glyphs and the outer rows and columns, where only frame
  // colours are accepted.
  l->SetDecalHor(6);
  l->SetDecalVert(6);
  l->SetCadre(GetParam());
  l->SetTitre("Hg");
  // The count must be above 0 because a picture of nothing but frame and background would satisfy
  // every other rule.
  EXPECT_GT(ExpectPictureRules(Shown(*l), GetParam(), clAqua, clRed), 0);
}

// The last value is none of the four: it draws no frame.
INSTANTIATE_TEST_SUITE_P(AllStyles, LetrixFrame,
                         ::testing::Values(TCadreType::caNone, TCadreType::caStandard, TCadreType::ca3DRaised,
                                           TCadreType::ca3DLowered, static_cast<TCadreType>(7)));

struct RangeCase {
  const char* face;
  int height;
  TFontStyles style;
  int decalHor, decalVert;
  TCadreType cadre;
  const char* titre;
};

class LetrixRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(LetrixRange, PictureIsTheTextExtentPlusMarginsAndFollowsThePictureRules) {
  const RangeCase& c = GetParam();
  auto l = DesignedLetrix();
  l->Font()->SetName(c.face);
  l->Font()->SetHeight(c.height);
  l->Font()->SetStyle(c.style);
  l->Font()->SetColor(clNavy);
  l->SetCouleurFond(clYellow);
  l->SetDecalHor(c.decalHor);
  l->SetDecalVert(c.decalVert);
  l->SetCadre(c.cadre);
  // Set last on purpose: until here Titre was empty and nothing rendered, so this one call draws
  // with all the values together.
  l->SetTitre(c.titre);
  // Measures with the component's own font, so a face that is not installed is substituted in the
  // expected extent as well as in the picture.
  const auto [w, h] = Extent(*l->Font(), c.titre);
  ASSERT_GT(w, 0);
  // Margins count twice: 12 and 8 in the "Gras" case add 24 to the width and 16 to the height.
  EXPECT_EQ(l->Width(), w + 2 * c.decalHor);
  EXPECT_EQ(l->Height(), h + 2 * c.decalVert);
  EXPECT_GT(ExpectPictureRules(Shown(*l), c.cadre, clYellow, clNavy), 0);
}

// Heights of both signs and some very large ones are covered. When editing titles with \x escapes,
// mind that an escape takes in every hex digit after it: \xFB ends before "te" only because t is
// not one.
INSTANTIATE_TEST_SUITE_P(
    FontsSizesMarginsFrames, LetrixRange,
    ::testing::Values(RangeCase{"Liberation Sans", -27, 0, 2, 2, TCadreType::caStandard, "[+] Help"},
                      RangeCase{"DejaVu Serif", -13, 0, 3, 1, TCadreType::ca3DRaised, "Le caf\xE9 co\xFBte 3 \x80"},
                      RangeCase{"Liberation Serif", -40, fsBold | fsItalic, 12, 8, TCadreType::ca3DLowered, "Gras"},
                      RangeCase{"DejaVu Sans Mono", 20, fsUnderline, 4, 4, TCadreType::caStandard, "mono"},
                      RangeCase{"TeX Gyre Chorus", -60, 0, 14, 6, TCadreType::caNone, "Bonjour"},
                      RangeCase{"No Such Face At All", -18, fsStrikeOut, 5, 5, TCadreType::ca3DRaised, "substitute"},
                      RangeCase{"Liberation Sans", -2100, 0, 2, 2, TCadreType::caStandard, "A"},
                      RangeCase{"Liberation Sans", 2500, fsBold, 3, 3, TCadreType::caNone, "o"}));

TEST(LetrixRendering, TextCellStartsAtTheMargins) {
  auto a = DesignedLetrix();
  a->SetTitre("Wq");
  auto b = DesignedLetrix();
  b->SetDecalHor(9);
  b->SetDecalVert(4);
  b->SetTitre("Wq");
  const TBitmap &pa = Shown(*a), &pb = Shown(*b);
  // Margins of 9 and 4 against 2 and 2: the width grows by 2 * (9 - 2) = 14 and the height by 2 *
  // (4 - 2) = 4.
  ASSERT_EQ(pb.Width(), pa.Width() + 14);
  ASSERT_EQ(pb.Height(), pa.Height() + 4);
  // The whole smaller picture, margins included, must reappear in the larger one, shifted by 9 - 2
  // = 7 across and 4 - 2 = 2 down. The size checks above keep the shifted coordinates inside pb.
  for (int y = 0; y < pa.Height(); ++y)
    for (int x = 0; x < pa.Width(); ++x) ASSERT_EQ(pa.Pixel(x, y), pb.Pixel(x + 7, y + 2)) << x << "," << y;
}

TEST(LetrixRendering, LargeTextsRenderAtFullSizeOnOneLine) {
  auto wide = DesignedLetrix();
  wide->SetTitre(std::string(200, 'W'));
  EXPECT_GT(wide->Width(), 1200);
  EXPECT_EQ(wide->Width(), Extent(*wide->Font(), std::string(200, 'W')).first + 4);

  auto tall = DesignedLetrix();
  tall->Font()->SetHeight(-700);
  tall->SetTitre("x");
  EXPECT_GT(tall->Height(), 600);

  auto lines = DesignedLetrix();
  lines->SetTitre("a\r\nb");
  // The line break adds no height: the picture is as tall as for a single letter.
  EXPECT_EQ(lines->Height(), Extent(*lines->Font(), "a").second + 4);

  auto longest = DesignedLetrix();
  // The font is made small before the title is set, so the 100000 letters are rendered only at
  // this size.
  longest->Font()->SetHeight(-8);
  longest->SetTitre(std::string(100000, 'i'));
  EXPECT_EQ(longest->Width(), Extent(*longest->Font(), std::string(100000, 'i')).first + 4);
}

TEST(LetrixRendering, SizeTheMachineCannotHoldRaisesAndKeepsTheValueAndPicture) {
  auto l = DesignedLetrix();
  l->SetTitre("Abc");
  const int w = l->Width();
  try {
    // Twice this margin is 2000000000, which with the short text still fits a 32-bit int. The size
    // itself is therefore valid, and it is the bitmap that cannot be had.
    l->SetDecalHor(1000000000);
    FAIL() << "no error";
  } catch (const EOutOfResources& e) {
    EXPECT_STREQ(e.what(), "Plus de ressources système");
  }
  // The setter stores the margin before it renders, so after the exception the new value stands
  // beside the old picture and size.
  EXPECT_EQ(l->DecalHor(), 1000000000);
  EXPECT_EQ(l->Width(), w);
  EXPECT_EQ(Shown(*l).Width(), w);
}

TEST(LetrixRendering, MarginsLeavingNoPixelsRaiseAndKeepTheLastPicture) {
  auto l = DesignedLetrix();
  l->SetTitre("Abc");
  const int w = l->Width(), h = l->Height();
  // With h = text + 4, the new height would be text - 2 * h, which is below zero: a text of 32
  // gives h = 36 and 32 - 72 = -40.
  EXPECT_THROW(l->SetDecalVert(-h), EInvalidGraphic);
  EXPECT_EQ(l->DecalVert(), -h);
  EXPECT_EQ(l->Height(), h);
  EXPECT_THROW(l->SetDecalHor(-w), EInvalidGraphic);
  EXPECT_EQ(Shown(*l).Width(), w);
}

TEST(LetrixRendering, ZeroMarginsLetGlyphsReachTheEdges) {
  auto l = DesignedLetrix();
  l->SetDecalHor(0);
  l->SetDecalVert(0);
  l->SetCadre(TCadreType::caStandard);
  l->Font()->SetColor(clRed);
  l->SetTitre("|");
  const auto [w, h] = Extent(*l->Font(), "|");
  // The frame adds no size of its own. With both margins at 0 the picture is exactly the text's
  // extent, so frame and glyphs share the edge rows and columns.
  EXPECT_EQ(l->Width(), w);
  EXPECT_EQ(l->Height(), h);
}

}  // namespace
