#include <letrix/graphics/text_engine.h>

#include <climits>
#include <filesystem>

#include <letrix/core/exceptions.h>
#include <letrix/graphics/face_cache.h>
#include <letrix/graphics/face_tables.h>
#include <letrix/graphics/font_config.h>
#include <letrix/graphics/raster.h>

namespace text {
namespace {

// The set bits of one mask row from column first to column end, drawn from
// the pixel of column first on; the leftmost pixel is in each byte's most
// significant bit. A blank byte passes eight pixels at once: glyph masks
// are mostly blank.
void BlitRow(const uint8_t* bits, int first, int end, uint8_t* pixels, TColor rgb) {
  for (int column = first; column < end; ++column) {
    const unsigned byte = bits[column / 8];
    if (byte == 0) {
      column |= 7;
      continue;
    }
    if ((byte >> (7 - column % 8)) & 1) raster::Put(pixels + 3 * (column - first), rgb);
  }
}

// Clipping is worked out once per glyph, and each row's pixels are found
// once, so that the inner loop only looks at mask bits.
void Blit(TBitmap& target, int64_t left, int64_t top, const Glyph& glyph, TColor rgb) {
  const raster::Span xs = raster::Clip(left, left + glyph.Width, target.Width());
  const raster::Span ys = raster::Clip(top, top + glyph.Rows, target.Height());
  if (xs.Empty() || ys.Empty()) return;
  const int first = static_cast<int>(xs.Begin - left), end = static_cast<int>(xs.End - left);
  for (int y = ys.Begin; y < ys.End; ++y) {
    const uint8_t* bits = glyph.Mask.data() + static_cast<size_t>(y - top) * static_cast<size_t>(glyph.Pitch);
    BlitRow(bits, first, end, target.ScanLine(y) + 3 * xs.Begin, rgb);
  }
}

void DrawStroke(TBitmap& target, int64_t left, int64_t right, int64_t baseline, Stroke stroke, TColor rgb) {
  const int64_t top = baseline + stroke.Offset;
  raster::Fill(target, left, top, right, top + stroke.Thickness, rgb);
}

}  // namespace

void AddFontDirectory(const std::string& dir) {
  std::error_code ignored;
  // fontconfig accepts a folder that is not there, and would hide the mistake.
  if (!std::filesystem::is_directory(dir, ignored)) throw Exception("Dossier de polices introuvable : " + dir);
  // The faces matched so far may have better matches now.
  ClearFaces();
  ClearTableTextHeights();
  if (!FcConfigAppFontAddDir(fonts::Config(), reinterpret_cast<const FcChar8*>(dir.c_str())))
    throw Exception("Dossier de polices illisible : " + dir);
  const std::string conf = dir + "/fonts.conf";
  if (std::filesystem::exists(conf, ignored) &&
      !FcConfigParseAndLoad(fonts::Config(), reinterpret_cast<const FcChar8*>(conf.c_str()), FcTrue))
    throw Exception("Configuration de polices illisible : " + conf);
}

void RemoveAddedFontDirectories() {
  ClearFaces();
  ClearTableTextHeights();
  fonts::LoadConfigAnew();
}

LineMetrics Metrics(const TFont& font) {
  const SizedFace& face = FaceFor(font);
  return {face.Ascent(), face.Descent()};
}

int TextWidth(const TFont& font, std::string_view text) {
  SizedFace& face = FaceFor(font);
  int64_t width = 0;
  for (const char c : text) width += face.AdvanceOf(static_cast<unsigned char>(c));
  if (width > INT_MAX) throw EOutOfResources();
  return static_cast<int>(width);
}

int TextHeight(const TFont& font) {
  const LineMetrics m = Metrics(font);
  return m.Ascent + m.Descent;
}

// Opened too, so that a file that cannot be drawn with says so here.
fonts::FaceFile FaceFileOf(const TFont& font) {
  FaceFor(font);
  return FaceFileFor(font);
}

std::string MissingGlyphs(const TFont& font, std::string_view text) {
  const SizedFace& face = FaceFor(font);
  std::string missing;
  for (const char c : text)
    if (!face.HasGlyph(static_cast<unsigned char>(c)) && missing.find(c) == std::string::npos) missing += c;
  return missing;
}

void DrawText(TBitmap& target, int x, int y, const TFont& font, std::string_view text) {
  SizedFace& face = FaceFor(font);
  const TColor rgb = ColorToRGB(font.Color());
  const int64_t baseline = int64_t{y} + face.Ascent();
  int64_t pen = x;
  for (const char c : text) {
    const Glyph& glyph = face.GlyphOf(static_cast<unsigned char>(c));
    Blit(target, pen + glyph.Left, baseline - glyph.Top, glyph, rgb);
    pen += glyph.Advance;
  }
  if (font.Style() & fsUnderline) DrawStroke(target, x, pen, baseline, face.Underline(), rgb);
  if (font.Style() & fsStrikeOut) DrawStroke(target, x, pen, baseline, face.StrikeOut(), rgb);
}

}  // namespace text
