#include "graphics/font_config.h"

#include <cstdio>

#include "graphics/face_substitutes.h"

namespace fonts {
namespace {
FcConfig* Load() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  // Without the table, windows designed with its faces would be measured
  // with others; that is said, and the system's matching still serves.
  if (config != nullptr && !LoadFontSubstitutions(config))
    std::fputs("letrix: fontconfig refused the font substitution table\n", stderr);
  return config;
}

struct ConfigHolder {
  FcConfig* FConfig = Load();
  ~ConfigHolder() {
    if (FConfig) FcConfigDestroy(FConfig);
  }
};
}  // namespace

FcConfig* Config() {
  static ConfigHolder holder;
  return holder.FConfig;
}

}  // namespace fonts
