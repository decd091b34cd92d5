#pragma once
// Faces for fonts at their sizes, with each glyph rasterised once, on first
// use. A face is kept per font file, style and size actually drawn, however
// many names lead to it, and only the most recently used are kept, so that
// memory follows the files in use, not the names asked for. The platform
// draws on one thread, so the cache takes no locks.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <letrix/graphics/font.h>
#include <letrix/graphics/font_match.h>

namespace text {

// One glyph as a one-bit mask, rows top first, the leftmost pixel in the
// most significant bit.
struct Glyph {
  int Advance = 0;  // whole pixels
  int Left = 0;     // from the pen to the mask's first column
  int Top = 0;      // from the baseline up to the mask's first row
  int Width = 0;
  int Rows = 0;
  int Pitch = 0;  // bytes per row
  std::vector<uint8_t> Mask;
};

// A horizontal line: its first row counted down from the baseline, and its
// thickness in rows.
struct Stroke {
  int Offset = 0;
  int Thickness = 1;
};

struct FaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceCloser>;

// Ascent and descent of a face at its current pixel size, in whole pixels.
int AscentOf(FT_Face face);
int DescentOf(FT_Face face);

class SizedFace {
 public:
  // The face must already have its pixel size set.
  SizedFace(FacePtr face, fonts::FaceFile file, bool synthBold, bool synthItalic);

  const fonts::FaceFile& File() const { return FFile; }
  int Ascent() const { return FAscent; }
  int Descent() const { return FDescent; }
  Stroke Underline() const;
  Stroke StrikeOut() const;
  // Measuring does not rasterise: at large sizes a mask is large, and only
  // the glyphs drawn need one.
  int AdvanceOf(unsigned char c);
  // Whether the face has a glyph of its own for c, rather than its
  // placeholder for a missing one (often an empty box).
  bool HasGlyph(unsigned char c) const { return GlyphIndex(c) != 0; }
  const Glyph& GlyphOf(unsigned char c);

 private:
  FT_UInt GlyphIndex(unsigned char c) const;
  bool LoadOutline(unsigned char c) const;
  Glyph Rasterise(unsigned char c) const;
  int ToPixels(FT_Long fontUnits) const;

  FacePtr FFace;
  fonts::FaceFile FFile;
  bool FSynthBold;
  bool FSynthItalic;
  bool FSymbolMap;  // the face maps 8-bit codes at U+F020 to U+F0FF
  int FAscent;
  int FDescent;
  std::array<std::optional<int>, 256> FAdvances;
  std::array<std::optional<Glyph>, 256> FGlyphs;
};

// The face for the font's name, bold and italic style and height, valid
// until the next call. A size beyond what FreeType draws throws
// EOutOfResources; any other failure throws Exception naming the face and
// the reason. Failures are remembered too.
SizedFace& FaceFor(const TFont& font);
// The file the font's name leads to, and whether it is a substitute for it.
fonts::FaceFile FaceFileFor(const TFont& font);
// Forgets every face, for when the set of available fonts changes.
void ClearFaces();

}  // namespace text
