#pragma once
// The one engine that measures and draws text, so that a picture's size, its
// text's place and its glyphs agree. Faces come from fontconfig and FreeType;
// glyphs are drawn without smoothing, every glyph pixel in the font's colour.
// Text is 8-bit (Windows-1252) and drawn on one line: a line break is just
// another character.
#include <string>
#include <string_view>

#include "graphics/bitmap.h"
#include "graphics/font.h"

namespace text {

// Makes the faces in dir available, and applies dir/fonts.conf when there is
// one. Meant to be called before the first text is measured; faces already
// found are looked up again afterwards. Throws Exception naming the folder
// or file that fontconfig could not read.
void AddFontDirectory(const std::string& dir);

struct LineMetrics {
  int Ascent = 0;   // from the cell's top to the baseline
  int Descent = 0;  // from the baseline to the cell's bottom
};
// All zero when the font cannot be opened at its size.
LineMetrics Metrics(const TFont& font);

// The sum of the characters' advances, without kerning; 0 when it fails.
int TextWidth(const TFont& font, std::string_view text);
// Ascent plus descent, the same for any text; 0 when it fails.
int TextHeight(const TFont& font);

// The glyphs, and the underline and strike-out lines of the font's style,
// with the cell's top-left at (x, y). Only glyph and line pixels are
// written; those outside the bitmap are dropped.
void DrawText(TBitmap& target, int x, int y, const TFont& font, std::string_view text);

}  // namespace text
