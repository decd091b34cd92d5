#include "graphics/font_match.h"

#include "graphics/font_config.h"

namespace fonts {
namespace {

FcPtr<FcPattern> Request(const AnsiString& name, bool bold, bool italic) {
  FcPtr<FcPattern> pattern(FcPatternCreate());
  const std::string family = Win1252ToUtf8(name);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Glyphs are scaled to any pixel size, so bitmap-only faces are no use.
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(Config(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

}  // namespace

std::optional<FaceFile> MatchFace(const AnsiString& name, bool bold, bool italic) {
  const FcPtr<FcPattern> request = Request(name, bold, italic);
  FcResult result = FcResultNoMatch;
  const FcPtr<FcPattern> match(FcFontMatch(Config(), request.get(), &result));
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  int index = 0;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  return FaceFile{reinterpret_cast<const char*>(file), index};
}

}  // namespace fonts
