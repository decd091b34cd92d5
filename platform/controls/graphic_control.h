#pragma once
// TGraphicControl: a control without a window of its own, painted by its
// parent window in the parent's paint order.
#include "controls/control.h"

class QPainter;

class TGraphicControl : public TControl {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }
  using TControl::TControl;

  // Paints in the parent's client coordinates; the painter is already
  // clipped to this control's bounds.
  virtual void Paint(QPainter& painter);
};
