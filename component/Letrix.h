#pragma once
// The unit Letrix: TLetrix shows its Titre in its Font over CouleurFond,
// with an optional frame and margins, as a bitmap made only while designing.
#include <cstdint>

#include <letrix/controls/image.h>

enum class TCadreType : uint8_t { caNone, caStandard, ca3DRaised, ca3DLowered };

class TLetrix : public TImage {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }
  static const IdentTable& CadreIdents();

  explicit TLetrix(TComponent* owner);

  const AnsiString& Titre() const { return FTitre; }
  // By value: a title read is moved in rather than copied.
  void SetTitre(AnsiString titre);
  TColor CouleurFond() const { return FCouleurFond; }
  void SetCouleurFond(TColor couleur);
  TCadreType Cadre() const { return FCadre; }
  void SetCadre(TCadreType cadre);
  int DecalHor() const { return FDecalHor; }
  void SetDecalHor(int decal);
  int DecalVert() const { return FDecalVert; }
  void SetDecalVert(int decal);

  // The picture shows Titre in Font.
  AnsiString ShownText() const override { return FTitre; }
  const TFont* ShownTextFont() const override { return &FontView(); }

  // Renders the picture from the current properties, only while designing.
  void RenderTitle(TObject* sender);

 protected:
  // Arial, 20 points.
  const TFont& DefaultFont() const override;
  void FontChanged() override { RenderTitle(this); }

 private:
  void DrawCadre(TCanvas& canvas, int width, int height) const;

  AnsiString FTitre;
  TColor FCouleurFond;
  TCadreType FCadre = TCadreType::caNone;
  int FDecalHor;
  int FDecalVert;
};
