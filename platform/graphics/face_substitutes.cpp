#include <letrix/graphics/face_substitutes.h>

#include <string>

namespace {
// "MS Sans Serif", the default window font, becomes Liberation Sans where
// it is not installed: at 8 points its "0" is 13 pixels high, as the
// original's, so windows designed with it are not scaled.
constexpr FontSubstitute kSubstitutes[] = {{"MS Sans Serif", "Liberation Sans"}};

// Each substitute right after the face it stands for, so that an installed
// face of that name still wins, and strongly bound, so that the system's
// generic sans-serif preference does not.
std::string FontconfigRules() {
  std::string rules = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
  for (const FontSubstitute& s : kSubstitutes)
    rules += std::string("  <match target=\"pattern\">\n") + "    <test qual=\"any\" name=\"family\"><string>" +
             s.face + "</string></test>\n" + "    <edit name=\"family\" mode=\"append\" binding=\"strong\"><string>" +
             s.by + "</string></edit>\n  </match>\n";
  return rules + "</fontconfig>\n";
}
}  // namespace

std::span<const FontSubstitute> FontSubstitutes() { return kSubstitutes; }

bool LoadFontSubstitutions(FcConfig* config) {
  const std::string rules = FontconfigRules();
  return FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.c_str()), FcTrue) == FcTrue;
}
