/*
 * Turns TLetrix components into plain drawing plans, and a plan's frame style into lines to fill.
 * PlansOf renders each component first, because the width and height are read from the resulting
 * bitmap, and it resolves the font to a face file so that users of a plan need no matching.
 */
#include "title_plan.h"

#include <letrix/core/exceptions.h>
#include <letrix/graphics/font_match.h>

namespace bench {

std::vector<TitlePlan> PlansOf(const std::vector<TLetrix*>& pictures) {
  std::vector<TitlePlan> plans;
  for (TLetrix* letrix : pictures) {
    letrix->RenderTitle(letrix);
    const TFont& font = *letrix->Font();
    const auto face = fonts::MatchFace(font.Name(), (font.Style() & fsBold) != 0, (font.Style() & fsItalic) != 0);
    // The demo gives every font as an em size, a negative height.
    if (!face || font.Height() >= 0)
      throw Exception(letrix->Name() + ": no face, or a font height that is not an em size");
    const TBitmap& picture = *letrix->Picture()->Graphic();
    plans.push_back({letrix->Titre(), face->Path, face->Index, -font.Height(), ColorToRGB(font.Color()),
                     ColorToRGB(letrix->CouleurFond()), letrix->Cadre(), letrix->DecalHor(), letrix->DecalVert(),
                     picture.Width(), picture.Height()});
  }
  return plans;
}

std::vector<FrameLine> FrameOf(const TitlePlan& s) {
  const int w = s.width, h = s.height;
  const auto box = [&](TColor outline) {
    return std::vector<FrameLine>{
        {0, 0, w, 1, outline}, {0, h - 1, w, h, outline}, {0, 0, 1, h, outline}, {w - 1, 0, w, h, outline}};
  };
  // The second top and left lines cover the box's, so their order matters: the top right and
  // bottom left corner pixels end in the topLeft colour.
  const auto raised = [&](TColor outline, TColor topLeft) {
    std::vector<FrameLine> lines = box(outline);
    lines.push_back({0, 0, w, 1, topLeft});
    lines.push_back({0, 0, 1, h, topLeft});
    return lines;
  };
  switch (s.cadre) {
    case TCadreType::caStandard: return box(clBlack);
    case TCadreType::ca3DRaised: return raised(clBlack, clWhite);
    case TCadreType::ca3DLowered: return raised(clWhite, clBlack);
    case TCadreType::caNone: break;
  }
  // caNone ends here: no lines, so the background stays unframed.
  return {};
}

}  // namespace bench
