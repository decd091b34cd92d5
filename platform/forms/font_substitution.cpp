#include "forms/font_substitution.h"

#include <fontconfig/fontconfig.h>

#include "core/exceptions.h"
#include "graphics/font_config.h"

namespace {
// "MS Sans Serif", the default window font, becomes Liberation Sans: at 8
// points its "0" is 13 pixels high, as the original's, so windows designed
// with it are not scaled. The binding is strong so that the system's generic
// sans-serif preference does not win.
constexpr const char* kRules = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test qual="any" name="family"><string>MS Sans Serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>Liberation Sans</string></edit>
  </match>
</fontconfig>
)";

void LoadInto(FcConfig* config) {
  if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kRules), FcTrue))
    throw Exception("Règles de substitution de polices illisibles");
}
}  // namespace

void LoadFontSubstitutions() {
  // Ours for the text engine; fontconfig's current one is what Qt uses.
  if (FcConfig* engine = fonts::Config()) LoadInto(engine);
  LoadInto(FcConfigGetCurrent());
}
