/*
 * Draws a title on a coloured ground, with an optional frame, into a bitmap that becomes the
 * picture of the image control. Each setter stores a changed value and calls RenderTitle, which
 * measures the text, draws into a work bitmap, hands it over and fits the control to it. While
 * loading or outside designing the setters only store, and the picture stays whatever the control
 * already holds.
 */
#include <letrix/component/Letrix.h>

#include <array>
#include <utility>

#include <letrix/core/exceptions.h>
#include <letrix/graphics/bitmap.h>
#include <letrix/graphics/canvas.h>
#include <letrix/graphics/color_property.h>

const IdentTable& TLetrix::CadreIdents() {
  // The numbers are the values of TCadreType's enumerators and must follow any change in their
  // order.
  static constexpr std::array<IdentEntry, 4> entries = {
      {{0, "caNone"}, {1, "caStandard"}, {2, "ca3DRaised"}, {3, "ca3DLowered"}}};
  static const IdentTable table("TCadreType", entries);
  return table;
}

const ClassInfo& TLetrix::StaticClass() {
  static const ClassInfo info(
      "TLetrix", &TImage::StaticClass(), [](TComponent* owner) { return new TLetrix(owner); },
      {
          prop::String<TLetrix>("Titre", &TLetrix::Titre, &TLetrix::SetTitre, Stored::NotEmpty()),
          controlprops::Font(),
          prop::Color<TLetrix>("CouleurFond", &TLetrix::CouleurFond, &TLetrix::SetCouleurFond,
                               Stored::Default(clWhite)),
          prop::Enum<TLetrix, TCadreType>("Cadre", CadreIdents(), &TLetrix::Cadre, &TLetrix::SetCadre,
                                          Stored::Always()),
          prop::Integer<TLetrix>("DecalHor", &TLetrix::DecalHor, &TLetrix::SetDecalHor, Stored::Default(2)),
          prop::Integer<TLetrix>("DecalVert", &TLetrix::DecalVert, &TLetrix::SetDecalVert, Stored::Default(2)),
      });
  return info;
}

// Set directly rather than through the setters, so nothing is rendered here. White, 2 and 2 must
// match the Stored::Default values in StaticClass.
TLetrix::TLetrix(TComponent* owner) : TImage(owner) {
  FCouleurFond = clWhite;
  FDecalHor = 2;
  FDecalVert = 2;
}

const TFont& TLetrix::DefaultFont() const {
  static const TFont font = [] {
    TFont arial;
    arial.SetName("Arial");
    arial.SetSize(20);
    return arial;
  }();
  return font;
}

void TLetrix::SetTitre(AnsiString titre) {
  if (titre == FTitre) return;
  FTitre = std::move(titre);
  RenderTitle(this);
}

void TLetrix::SetCouleurFond(TColor couleur) {
  if (couleur == FCouleurFond) return;
  FCouleurFond = couleur;
  RenderTitle(this);
}

void TLetrix::SetCadre(TCadreType cadre) {
  if (cadre == FCadre) return;
  FCadre = cadre;
  RenderTitle(this);
}

void TLetrix::SetDecalHor(int decal) {
  if (decal == FDecalHor) return;
  // RenderTitle may refuse the resulting size by throwing; the new margin is then already stored,
  // while picture and size stay as before.
  FDecalHor = decal;
  RenderTitle(this);
}

void TLetrix::SetDecalVert(int decal) {
  if (decal == FDecalVert) return;
  FDecalVert = decal;
  RenderTitle(this);
}

void TLetrix::RenderTitle(TObject*) {
  if (IsLoading() || !IsDesigning() || FTitre.empty()) return;
  // The work bitmap lives in this scope only, so it is freed on every path.
  TBitmap work;
  work.SetWidth(1200);
  work.SetHeight(600);
  TCanvas& canvas = *work.Canvas();
  // Set before measuring, as the text's size depends on the font.
  canvas.SetFont(FontView());
  canvas.Brush().Color = FCouleurFond;
  canvas.Brush().Style = TBrushStyle::bsSolid;
  // Computed in 64 bits: a huge margin must end as "out of resources", not
  // as an overflowed small size.
  const int64_t width = int64_t{canvas.TextWidth(FTitre)} + 2 * int64_t{FDecalHor};
  const int64_t height = int64_t{canvas.TextHeight(FTitre)} + 2 * int64_t{FDecalVert};
  // A picture without pixels would make the control vanish from the window
  // it is designed on; refusing it keeps the last good picture and size.
  if (width <= 0 || height <= 0)
    throw EInvalidGraphic("Taille d'image incorrecte : " + std::to_string(width) + " x " + std::to_string(height));
  // A margin of 2,000,000,000 adds 4,000,000,000, above INT32_MAX (2,147,483,647), and ends here
  // before the casts below could change the value.
  if (width > INT32_MAX || height > INT32_MAX) throw EOutOfResources();
  work.SetWidth(static_cast<int>(width));
  work.SetHeight(static_cast<int>(height));
  const int w = work.Width(), h = work.Height();
  canvas.FillRect({0, 0, w, h});
  // Clear from here on, so that the text brings no background box that would cover the frame where
  // the margins are small.
  canvas.Brush().Style = TBrushStyle::bsClear;
  DrawCadre(canvas, w, h);
  canvas.TextOut(FDecalHor, FDecalVert, FTitre);
  // Drawn whole, the pixels become the picture's without being copied.
  Picture()->SetGraphic(std::move(work));
  // w and h were read before work was moved from, so they still give the picture's size.
  SetWidth(w);
  SetHeight(h);
}

void TLetrix::DrawCadre(TCanvas& canvas, int width, int height) const {
  // The outline goes round all four sides first, then the top and left edges are drawn over it:
  // raised ends with white there and black at the bottom and right, lowered with the reverse.
  const auto raisedOrLowered = [&](TColor outline, TColor topLeft) {
    canvas.Pen().Color = outline;
    canvas.Rectangle(0, 0, width, height);
    canvas.Pen().Color = topLeft;
    canvas.MoveTo(0, 0);
    canvas.LineTo(width, 0);
    canvas.MoveTo(0, 0);
    canvas.LineTo(0, height);
  };
  switch (FCadre) {
    case TCadreType::caStandard:
      canvas.Pen().Color = clBlack;
      canvas.Rectangle(0, 0, width, height);
      break;
    case TCadreType::ca3DRaised: raisedOrLowered(clBlack, clWhite); break;
    case TCadreType::ca3DLowered: raisedOrLowered(clWhite, clBlack); break;
    case TCadreType::caNone: break;
  }
}
