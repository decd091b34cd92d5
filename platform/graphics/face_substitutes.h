#pragma once
// The platform's face substitutes: faces the window descriptions name but
// this system lacks, mapped to installed faces of the same character. One
// table for the text engine, in the program, the tool and the designer
// alike, and for Qt's widgets (widget_fonts.h), so that a face is measured
// the same everywhere.
#include <fontconfig/fontconfig.h>

#include <span>

struct FontSubstitute {
  const char* face;
  const char* by;
};
std::span<const FontSubstitute> FontSubstitutes();

// Gives them to a fontconfig configuration's matching, each behind the
// face it stands for; false when
// fontconfig refuses them.
bool LoadFontSubstitutions(FcConfig* config);
