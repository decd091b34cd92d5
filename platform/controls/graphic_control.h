#pragma once
// TGraphicControl: a control without a window of its own, painted by its
// parent window in the parent's paint order (see graphic_paint.h).
#include <letrix/controls/control.h>

class TGraphicControl : public TControl {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }
  using TControl::TControl;

  // What assistive technology is told of a control that has no window of
  // its own to tell it: the text it shows and the font it is drawn in. A
  // control that shows no text has neither.
  virtual AnsiString ShownText() const { return {}; }
  virtual const TFont* ShownTextFont() const { return nullptr; }
};
