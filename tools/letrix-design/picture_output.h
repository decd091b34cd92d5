#pragma once
// Pictures and fonts as the tool hands them out and takes them in.
#include <cstdint>
#include <optional>
#include <string>

#include <letrix/graphics/bitmap.h>

namespace design {

std::string EncodePng(const TBitmap& bitmap);
// The form a picture is written to path in, "bmp" or "png": the one --to
// names, else the path's extension, else PNG for standard output. Anything
// else, and a --to that contradicts the extension, is a usage error.
std::string PictureForm(const std::string& path, const std::optional<std::string>& to);
std::string EncodePicture(const TBitmap& bitmap, const std::string& form);
// The largest fonts.conf taken from a font folder.
constexpr std::uint64_t kMaxFontConfigBytes = 1 << 20;
// Adds the fonts of dir (and dir/fonts.conf) to those rendering sees; a
// fonts.conf that is not a regular file within the bound is refused.
void UseFontDirectory(const std::optional<std::string>& dir);

}  // namespace design
