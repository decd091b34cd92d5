#include <letrix/graphics/font_match.h>

#include <vector>

#include <letrix/graphics/font_config.h>

namespace fonts {
namespace {

FcPtr<FcPattern> Request(const std::string& family, bool bold, bool italic) {
  FcPtr<FcPattern> pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Glyphs are scaled to any pixel size, so bitmap-only faces are no use.
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(Config(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

std::vector<const FcChar8*> Families(const FcPattern& pattern) {
  std::vector<const FcChar8*> families;
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(&pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i) families.push_back(family);
  return families;
}

bool SameFamily(const FcChar8* a, const FcChar8* b) { return FcStrCmpIgnoreCase(a, b) == 0; }

// Where a name comes in the request's families once configuration has
// edited them; the end when it is not there.
size_t RankOf(const std::vector<const FcChar8*>& requested, const FcChar8* family) {
  for (size_t i = 0; i < requested.size(); ++i)
    if (SameFamily(requested[i], family)) return i;
  return requested.size();
}

// A face is the one asked for when one of its names is that name, or when
// configuration put its family before that name (an alias that prefers it,
// the platform's substitutes). Fallbacks come after it.
bool IsSubstitute(const FcPattern& request, const FcPattern& match, const std::string& family) {
  const std::vector<const FcChar8*> requested = Families(request);
  const auto* asked = reinterpret_cast<const FcChar8*>(family.c_str());
  const size_t askedRank = RankOf(requested, asked);
  for (const FcChar8* name : Families(match))
    if (SameFamily(name, asked) || RankOf(requested, name) < askedRank) return false;
  return true;
}

}  // namespace

std::optional<FaceFile> MatchFace(const AnsiString& name, bool bold, bool italic) {
  const std::string family = Win1252ToUtf8(name);
  const FcPtr<FcPattern> request = Request(family, bold, italic);
  FcResult result = FcResultNoMatch;
  const FcPtr<FcPattern> match(FcFontMatch(Config(), request.get(), &result));
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  int index = 0;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  return FaceFile{reinterpret_cast<const char*>(file), index, IsSubstitute(*request, *match, family)};
}

}  // namespace fonts
