#pragma once
// The installed font families as the platform's screen lists them.
#include <vector>

#include <letrix/core/win1252.h>

// One name per fontconfig family pattern, in fontconfig's order: the first
// family name of each, in Windows-1252, cut to the 31 characters of a font
// name. Neither sorted nor de-duplicated; worked out anew on each call.
std::vector<AnsiString> InstalledFontFamilies();
