#pragma once
// Pictures and fonts as the tool hands them out and takes them in.
#include <cstdint>
#include <optional>
#include <string>

#include "graphics/bitmap.h"

namespace design {

std::string EncodePng(const TBitmap& bitmap);
// BMP or PNG by the path's extension; anything else is a usage error.
std::string EncodePicture(const TBitmap& bitmap, const std::string& path);
// The largest fonts.conf taken from a font folder.
constexpr std::uint64_t kMaxFontConfigBytes = 1 << 20;
// Adds the fonts of dir (and dir/fonts.conf) to those rendering sees; a
// fonts.conf that is not a regular file within the bound is refused.
void UseFontDirectory(const std::optional<std::string>& dir);

}  // namespace design
