#pragma once
// The platform's font substitutes: faces the window descriptions name but
// this system lacks, mapped to installed faces of the same character, for
// our text engine and for Qt's widgets alike (widget_fonts.h).
#include <span>

struct FontSubstitute {
  const char* face;
  const char* by;
};
std::span<const FontSubstitute> FontSubstitutes();

// Gives them to fontconfig's matching for our text engine.
void LoadFontSubstitutions();
