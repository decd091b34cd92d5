#pragma once
// The one engine that measures and draws text, so that a picture's size, its
// text's place and its glyphs agree. Faces come from fontconfig and FreeType;
// glyphs are drawn without smoothing, every glyph pixel in the font's colour.
// Text is 8-bit (Windows-1252) and drawn on one line: a line break is just
// another character.
#include <string>
#include <string_view>

#include <letrix/graphics/bitmap.h>
#include <letrix/graphics/font.h>
#include <letrix/graphics/font_match.h>

namespace text {

// Makes the faces in dir available, and applies dir/fonts.conf when there is
// one. Meant to be called before the first text is measured; faces already
// found are looked up again afterwards. Throws Exception naming the folder
// or file that fontconfig could not read.
void AddFontDirectory(const std::string& dir);

// Undoes every AddFontDirectory: the faces and rules are again those the
// process started with, and faces found so far are looked up again.
void RemoveAddedFontDirectories();

struct LineMetrics {
  int Ascent = 0;   // from the cell's top to the baseline
  int Descent = 0;  // from the baseline to the cell's bottom
};
// Measuring and drawing throw when the font cannot be used: EOutOfResources
// for a size beyond what can be drawn (or a width beyond an int), Exception
// naming the face and the reason otherwise. Nothing is measured as 0.
LineMetrics Metrics(const TFont& font);

// The sum of the characters' advances, without kerning.
int TextWidth(const TFont& font, std::string_view text);
// Ascent plus descent, the same for any text.
int TextHeight(const TFont& font);

// The face file the font is drawn with, and whether it stands in for a face
// this machine lacks.
fonts::FaceFile FaceFileOf(const TFont& font);

// The characters of text, each once in the order met, that the font's face
// has no glyph for: drawn as the face's placeholder, or as nothing.
std::string MissingGlyphs(const TFont& font, std::string_view text);

// The glyphs, and the underline and strike-out lines of the font's style,
// with the cell's top-left at (x, y). Only glyph and line pixels are
// written; those outside the bitmap are dropped.
void DrawText(TBitmap& target, int x, int y, const TFont& font, std::string_view text);

}  // namespace text
