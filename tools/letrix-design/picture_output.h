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

}  // namespace design
