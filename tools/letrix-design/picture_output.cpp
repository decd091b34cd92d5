#include "picture_output.h"

#include <filesystem>

#include "command_line.h"
#include "file_io.h"
#include "file_target.h"
#include "graphics/png.h"
#include "graphics/text_engine.h"

namespace design {

std::string EncodePng(const TBitmap& bitmap) { return SaveToPng(bitmap); }

std::string EncodePicture(const TBitmap& bitmap, const std::string& path) {
  const std::string extension = ExtensionOf(path);
  if (extension == "bmp") return bitmap.SaveToBmp();
  if (extension == "png") return EncodePng(bitmap);
  throw UsageError{"the output must end in .bmp or .png: " + path};
}

void UseFontDirectory(const std::optional<std::string>& dir) {
  if (!dir) return;
  // fontconfig reads relative file names against its own folder, not ours.
  const std::string absolute = std::filesystem::absolute(*dir).string();
  // fontconfig would wait on a FIFO, read /dev/zero for ever, and take
  // minutes over a configuration of megabytes.
  const std::string conf = absolute + "/fonts.conf";
  std::error_code none;
  if (std::filesystem::exists(conf, none)) CheckReadableFile(conf, kMaxFontConfigBytes);
  text::AddFontDirectory(absolute);
}

}  // namespace design
