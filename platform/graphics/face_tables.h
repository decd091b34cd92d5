#pragma once
// A face's line metrics read from its font file's tables, without opening
// the face with FreeType: for measuring a window's font before its first
// frame, when nothing else needs FreeType yet. Only plain TrueType faces are
// read, with FreeType's own scaling and rounding; for any other the answer
// is empty and the caller asks FreeType.
#include <optional>

#include <letrix/graphics/font.h>
#include <letrix/graphics/font_match.h>
#include <letrix/graphics/text_engine.h>

namespace text {

// What SizedFace gives for the face in file at emPixels pixels per em.
std::optional<LineMetrics> TableLineMetrics(const fonts::FaceFile& file, int emPixels);

// TextHeight(font) for a font given by its em size (a negative height). The
// face's tables are read once for each name and style, whatever the size,
// until ClearTableTextHeights.
std::optional<int> TableTextHeight(const TFont& font);
// Matches the font's face and reads its tables now, so that measuring the
// font at any size later finds them: for the font thread, ahead of a
// window's scaling.
void ReadTableMetricsAhead(const TFont& font);
// When the faces found may have changed (a font folder added).
void ClearTableTextHeights();

}  // namespace text
