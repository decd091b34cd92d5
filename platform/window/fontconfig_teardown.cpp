#include <letrix/window/fontconfig_teardown.h>

#include <fontconfig/fontconfig.h>

void SpareQtsFontconfigTeardown() {
  FcConfig* empty = FcConfigCreate();
  if (empty == nullptr) return;
  FcConfigSetCurrent(empty);
  // The current one is fontconfig's now, and Qt's to destroy.
  FcConfigDestroy(empty);
}
