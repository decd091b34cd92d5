#pragma once
// Pictures and fonts as the tool hands them out and takes them in.
#include <optional>
#include <string>

#include "graphics/bitmap.h"

namespace design {

std::string EncodePng(const TBitmap& bitmap);
// BMP or PNG by the path's extension; anything else is a usage error.
std::string EncodePicture(const TBitmap& bitmap, const std::string& path);
// Adds the fonts of dir (and dir/fonts.conf) to those rendering sees.
void UseFontDirectory(const std::optional<std::string>& dir);

}  // namespace design
