#pragma once
// TGraphicControl: a control without a window of its own, painted by its
// parent window in the parent's paint order (see graphic_paint.h).
#include "controls/control.h"

class TGraphicControl : public TControl {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }
  using TControl::TControl;
};
