#pragma once
// TLabel: a line of text that its parent window paints, in the label's font,
// from its top-left corner and clipped to its bounds, on its colour unless
// Transparent. While ParentFont, it shows its parent's font and stores none
// of its own; any change to its own font ends that.
#include <letrix/controls/graphic_control.h>

class TLabel : public TGraphicControl {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }

  explicit TLabel(TComponent* owner);
  ~TLabel() override;

  const AnsiString& Caption() const { return FCaption; }
  // By value: a caption read is moved in rather than copied.
  void SetCaption(AnsiString caption);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool on);
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool on);

  AnsiString ShownText() const override { return FCaption; }
  const TFont* ShownTextFont() const override;

 protected:
  void FontChanged() override;

 private:
  AnsiString FCaption;
  bool FTransparent = false;
  bool FParentFont = true;
};
