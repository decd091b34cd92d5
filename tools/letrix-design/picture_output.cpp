#include "picture_output.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "command_line.h"
#include "graphics/png.h"
#include "graphics/text_engine.h"

namespace design {

std::string EncodePng(const TBitmap& bitmap) { return SaveToPng(bitmap); }

std::string EncodePicture(const TBitmap& bitmap, const std::string& path) {
  const size_t dot = path.rfind('.');
  std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "bmp") return bitmap.SaveToBmp();
  if (extension == "png") return EncodePng(bitmap);
  throw UsageError{"the output must end in .bmp or .png: " + path};
}

void UseFontDirectory(const std::optional<std::string>& dir) {
  // fontconfig reads relative file names against its own folder, not ours.
  if (dir) text::AddFontDirectory(std::filesystem::absolute(*dir).string());
}

}  // namespace design
