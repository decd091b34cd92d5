/*
 * Describes TGraphicControl as a TControl descendant that adds no published properties.
 */
#include <letrix/controls/graphic_control.h>

const ClassInfo& TGraphicControl::StaticClass() {
  static const ClassInfo info("TGraphicControl", &TControl::StaticClass(), nullptr, {});
  return info;
}
