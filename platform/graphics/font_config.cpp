#include "graphics/font_config.h"

namespace fonts {
namespace {
struct ConfigHolder {
  FcConfig* FConfig = FcInitLoadConfigAndFonts();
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
