/*
 * Settles the form a picture is written in and encodes it. PictureForm answers bmp or png, or
 * throws UsageError; EncodePicture takes that answer and writes PNG for whatever is not bmp.
 */
#include "picture_output.h"

#include <filesystem>

#include "command_line.h"
#include <letrix/core/quoted_name.h>
#include <letrix/designing/file_io.h>
#include <letrix/designing/file_target.h>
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
  // Comes before the extension is tested, since a name of standard output need not end in .bmp or
  // .png.
  if (IsStandardOutput(path)) return form.value_or("png");
  if (!IsPictureForm(extension)) throw UsageError{"the output must end in .bmp or .png: " + QuotedName(path)};
  // So --to png with a.bmp is refused.
  if (form && *form != extension)
    throw UsageError{"--to " + *form + " contradicts the output's name " + QuotedName(path)};
  return extension;
}

std::string EncodePicture(const TBitmap& bitmap, const std::string& form) {
  return form == "bmp" ? bitmap.SaveToBmp() : EncodePng(bitmap);
}

}  // namespace design
