#include "picture_output.h"

#include <filesystem>

#include "command_line.h"
#include <letrix/core/exceptions.h>
#include <letrix/core/quoted_name.h>
#include "file_io.h"
#include "file_target.h"
#include <letrix/graphics/png.h>
#include <letrix/graphics/text_engine.h>

namespace design {

std::string EncodePng(const TBitmap& bitmap) { return SaveToPng(bitmap); }

namespace {
bool IsPictureForm(const std::string& name) { return name == "bmp" || name == "png"; }
}  // namespace

std::string PictureForm(const std::string& path, const std::optional<std::string>& form) {
  const std::string extension = ExtensionOf(path);
  if (form && !IsPictureForm(*form)) throw UsageError{"--to takes bmp or png here, not " + QuotedValue(*form)};
  if (IsStandardOutput(path)) return form.value_or("png");
  if (!IsPictureForm(extension)) throw UsageError{"the output must end in .bmp or .png: " + QuotedName(path)};
  if (form && *form != extension)
    throw UsageError{"--to " + *form + " contradicts the output's name " + QuotedName(path)};
  return extension;
}

std::string EncodePicture(const TBitmap& bitmap, const std::string& form) {
  return form == "bmp" ? bitmap.SaveToBmp() : EncodePng(bitmap);
}

namespace {

// Deeper than any font folder goes, and short of a loop of links.
constexpr int kMaxFontFolderDepth = 32;

const char* KindOf(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::fifo: return "a FIFO";
    case std::filesystem::file_type::socket: return "a socket";
    case std::filesystem::file_type::character: return "a character device";
    case std::filesystem::file_type::block: return "a block device";
    default: return "not a regular file";
  }
}

// fontconfig opens every file it finds in a font folder, and would wait for
// ever on a FIFO or read a device without end: such a folder is refused,
// naming the entry. A link that leads nowhere is nothing to open.
void CheckFontFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::recursive_directory_iterator it(dir, fs::directory_options::follow_directory_symlink, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    std::error_code unreadable;  // a link to nowhere, say: nothing fontconfig can open
    const fs::file_type type = it->status(unreadable).type();
    if (type == fs::file_type::directory && it.depth() >= kMaxFontFolderDepth) it.disable_recursion_pending();
    if (type == fs::file_type::regular || type == fs::file_type::directory || unreadable) continue;
    throw Exception(QuotedName(it->path().string()) + ": is " + KindOf(type) + ", not a font file: the font folder " +
                    QuotedName(dir) + " is not used");
  }
}

}  // namespace

void UseFontDirectory(const std::optional<std::string>& dir) {
  if (!dir) return;
  // fontconfig reads relative file names against its own folder, not ours.
  const std::string absolute = std::filesystem::absolute(*dir).string();
  CheckFontFolder(absolute);
  // fontconfig would wait on a FIFO, read /dev/zero for ever, and take
  // minutes over a configuration of megabytes.
  const std::string conf = absolute + "/fonts.conf";
  std::error_code none;
  if (std::filesystem::exists(conf, none)) CheckReadableFile(conf, kMaxFontConfigBytes);
  text::AddFontDirectory(absolute);
}

}  // namespace design
