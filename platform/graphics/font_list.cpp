/*
 * Lists the first family name of each pattern fontconfig returns, in its order and without
 * removing duplicates; the result is empty when the listing fails.
 */
#include <letrix/graphics/font_list.h>

#include <letrix/graphics/font.h>
#include <letrix/graphics/font_config.h>

std::vector<AnsiString> InstalledFontFamilies() {
  using fonts::FcPtr;
  const FcPtr<FcPattern> all(FcPatternCreate());
  const FcPtr<FcObjectSet> families(FcObjectSetBuild(FC_FAMILY, nullptr));
  const FcPtr<FcFontSet> set(FcFontList(fonts::Config(), all.get(), families.get()));
  std::vector<AnsiString> names;
  if (!set) return names;
  for (int i = 0; i < set->nfont; ++i) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
    // The same limit as TFont::SetName, which therefore keeps a listed name whole.
    names.push_back(Utf8ToWin1252(reinterpret_cast<const char*>(family)).substr(0, kMaxFontName));
  }
  return names;
}
