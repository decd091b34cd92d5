#include <ft2build.h>
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>

#include <letrix/graphics/face_cache.h>

namespace text {
namespace {

int CeilPixels(FT_Pos v) { return static_cast<int>((v + 63) >> 6); }
int RoundPixels(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }

// Symbol faces have no Unicode map; their 8-bit codes sit at U+F020.
bool SelectSymbolMap(FT_Face face) {
  if (face->charmap != nullptr && face->charmap->encoding == FT_ENCODING_UNICODE) return false;
  return FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0;
}

}  // namespace

int AscentOf(FT_Face face) { return CeilPixels(face->size->metrics.ascender); }
int DescentOf(FT_Face face) { return CeilPixels(-face->size->metrics.descender); }

SizedFace::SizedFace(FacePtr face, fonts::FaceFile file, bool synthBold, bool synthItalic)
    : FFace(std::move(face)),
      FFile(std::move(file)),
      FSynthBold(synthBold),
      FSynthItalic(synthItalic),
      FSymbolMap(SelectSymbolMap(FFace.get())),
      FAscent(AscentOf(FFace.get())),
      FDescent(DescentOf(FFace.get())) {}

int SizedFace::ToPixels(FT_Long fontUnits) const {
  return RoundPixels(FT_MulFix(fontUnits, FFace->size->metrics.y_scale));
}

// The face gives the underline's centre; we want its first row.
Stroke SizedFace::Underline() const {
  const int thickness = std::max(1, ToPixels(FFace->underline_thickness));
  return {ToPixels(-FFace->underline_position) - thickness / 2, thickness};
}

// OS/2 gives the top of the stroke. Faces without it get a stroke as thick
// as their underline, a quarter of the em above the baseline.
Stroke SizedFace::StrikeOut() const {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(FFace.get(), FT_SFNT_OS2));
  const bool known = os2 != nullptr && os2->version != 0xFFFF && os2->yStrikeoutSize > 0;
  const FT_Long size = known ? os2->yStrikeoutSize : FFace->underline_thickness;
  const FT_Long top = known ? os2->yStrikeoutPosition : FFace->units_per_EM / 4 + size / 2;
  return {-ToPixels(top), std::max(1, ToPixels(size))};
}

int SizedFace::AdvanceOf(unsigned char c) {
  if (FGlyphs[c]) return FGlyphs[c]->Advance;
  std::optional<int>& slot = FAdvances[c];
  if (!slot) slot = LoadOutline(c) ? RoundPixels(FFace->glyph->advance.x) : 0;
  return *slot;
}

const Glyph& SizedFace::GlyphOf(unsigned char c) {
  std::optional<Glyph>& slot = FGlyphs[c];
  if (!slot) slot = Rasterise(c);
  return *slot;
}

FT_UInt SizedFace::GlyphIndex(unsigned char c) const {
  if (!FSymbolMap) return FT_Get_Char_Index(FFace.get(), Win1252ToCodePoint(c));
  const FT_UInt index = FT_Get_Char_Index(FFace.get(), 0xF000u | c);
  return index != 0 ? index : FT_Get_Char_Index(FFace.get(), c);
}

// Hinted for one-bit output, so that the advance we measure is the one the
// drawn glyph was fitted to; emboldening widens the advance too.
bool SizedFace::LoadOutline(unsigned char c) const {
  if (FT_Load_Glyph(FFace.get(), GlyphIndex(c), FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) != 0) return false;
  if (FSynthBold) FT_GlyphSlot_Embolden(FFace->glyph);
  if (FSynthItalic) FT_GlyphSlot_Oblique(FFace->glyph);
  return true;
}

// A glyph FreeType cannot load draws nothing.
Glyph SizedFace::Rasterise(unsigned char c) const {
  Glyph glyph;
  FT_GlyphSlot slot = FFace->glyph;
  if (!LoadOutline(c)) return glyph;
  glyph.Advance = RoundPixels(slot->advance.x);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.Left = slot->bitmap_left;
  glyph.Top = slot->bitmap_top;
  glyph.Width = static_cast<int>(bitmap.width);
  glyph.Rows = static_cast<int>(bitmap.rows);
  glyph.Pitch = bitmap.pitch;
  glyph.Mask.assign(bitmap.buffer, bitmap.buffer + static_cast<size_t>(glyph.Rows) * static_cast<size_t>(glyph.Pitch));
  return glyph;
}

}  // namespace text
