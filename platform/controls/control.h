#pragma once
// TControl and TWinControl: place, size, visibility and parent of the things
// on a window. Painting and windows of their own come from the window layer;
// without a window everything here works headless.
#include <cstdint>
#include <string>
#include <vector>

#include <letrix/core/component.h>
#include <letrix/core/made_on_write.h>
#include <letrix/core/property.h>
#include <letrix/graphics/canvas.h>
#include <letrix/graphics/color.h>
#include <letrix/graphics/font.h>

class TWinControl;

enum class TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TDragMode : uint8_t { dmManual, dmAutomatic };
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crDrag = -12;

class TControl : public TComponent {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }

  explicit TControl(TComponent* owner);
  ~TControl() override;

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int left) { SetBounds(left, FTop, FWidth, FHeight); }
  void SetTop(int top) { SetBounds(FLeft, top, FWidth, FHeight); }
  void SetWidth(int width) { SetBounds(FLeft, FTop, width, FHeight); }
  void SetHeight(int height) { SetBounds(FLeft, FTop, FWidth, height); }
  // Moving or resizing invalidates the old and the new rectangle, nothing else.
  // A rectangle whose right or bottom edge would not fit an int is refused.
  virtual void SetBounds(int left, int top, int width, int height);
  // A rectangle worked out in a wider type, as laying out and scaling do:
  // the part of it that an int can hold.
  void SetBoundsClamped(int64_t left, int64_t top, int64_t width, int64_t height);
  TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }

  bool Visible() const { return FVisible; }
  void SetVisible(bool visible);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled) { FEnabled = enabled; }
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign align);
  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  // Made on first call, from DefaultFont(): a control whose font is never
  // changed shows and stores the default without one of its own.
  TFont* Font() const;
  // The font as it stands, without making it.
  const TFont& FontView() const { return FFont.View(DefaultFont()); }
  void SetFont(const TFont* font);

  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor cursor) { FCursor = cursor; }
  const AnsiString& Hint() const { return Texts().hint; }
  void SetHint(const AnsiString& hint);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool on) { FShowHint = on; }
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool on) { FParentShowHint = on; }
  TCursor DragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor cursor) { FDragCursor = cursor; }
  TDragMode DragMode() const { return FDragMode; }
  void SetDragMode(TDragMode mode) { FDragMode = mode; }
  const std::string& PopupMenu() const { return Texts().popupMenu; }  // the referenced component's name
  void SetPopupMenu(const std::string& name);

  TWinControl* Parent() const { return FParent; }
  void SetParent(TWinControl* parent);
  // A control nested in a windowed control is its child; in anything else,
  // only remembered where it was read.
  TComponent* ParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

  // A click as the window layer reports it: calls OnClick when bound.
  virtual void Click();
  // Asks the parent to repaint this control's rectangle.
  void Invalidate();
  // Makes the peer this control needs to be shown (controls/peer_factory.h),
  // unless it has one or needs none yet. The form calls it on every child
  // once its window is made; painting calls it before drawing. Without the
  // window layer's factories nothing is made.
  virtual void HandleNeeded() {}

  // The slots of its events' handlers (TComponent::Handler).
  enum ControlEvent : EventSlot {
    OnClick,
    OnDblClick,
    OnDragDrop,
    OnDragOver,
    OnEndDrag,
    OnMouseDown,
    OnMouseMove,
    OnMouseUp,
    OnStartDrag,
    ControlEventCount
  };

  static const IdentTable& AlignIdents();
  static const IdentTable& CursorIdents();
  static const IdentTable& DragModeIdents();

 protected:
  friend class TWinControl;
  static bool SizeStored(const TPersistent& control);
  // Whether Width and Height are written; a form writes its client size instead.
  virtual bool IsSizeStored() const { return true; }
  virtual void BoundsChanged(const TRect& oldBounds);
  virtual void VisibleChanged();
  // The font a control of this class starts with, shared by all of them.
  virtual const TFont& DefaultFont() const;
  // A value of the control's own font changed.
  virtual void FontChanged() {}

 private:
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  bool FVisible = true;
  bool FEnabled = true;
  TAlign FAlign = TAlign::alNone;
  TColor FColor = clBtnFace;
  MadeOnWrite<TFont> FFont;
  TCursor FCursor = crDefault;
  bool FShowHint = false;
  bool FParentShowHint = true;
  TCursor FDragCursor = crDrag;
  TDragMode FDragMode = TDragMode::dmManual;
  TWinControl* FParent = nullptr;
  // Texts most controls leave empty, made for the first one set.
  struct RareTexts {
    AnsiString hint;
    std::string popupMenu;
  };
  const RareTexts& Texts() const;
  MadeOnWrite<RareTexts> FTexts;
};

class TWinControl : public TControl {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }

  using TControl::TControl;
  ~TWinControl() override;

  // The child controls in the order they were added, which is the paint order.
  const std::vector<TControl*>& Controls() const { return FControls; }
  int TabOrder() const { return FTabOrder; }
  void SetTabOrder(int order) { FTabOrder = order; }
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientWidth(int width);
  void SetClientHeight(int height);

  // Repaints a rectangle in client coordinates: the parent's, moved, for a
  // control without a window of its own; without a window, nothing.
  virtual void InvalidateRect(const TRect& rect);
  // Lays out the aligned children again.
  virtual void Realign();

 protected:
  // The frame around the client area; without a window there is none.
  virtual TRect FrameMargins() const { return {0, 0, 0, 0}; }

 private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  std::vector<TControl*> FControls;
  int FTabOrder = -1;
};

// The published entries that several control classes share, built once here.
namespace controlprops {
PropInfo Cursor();
PropInfo Hint();
PropInfo Align();
PropInfo Color(TColor declaredDefault);
PropInfo Enabled();
PropInfo Visible();
PropInfo ParentShowHint();
PropInfo ShowHint();
PropInfo DragCursor();
PropInfo DragMode();
PropInfo PopupMenu();
PropInfo Font();
PropInfo Event(const std::string& name, EventSlot event);
// A graphic control's own properties followed by the events every graphic
// control publishes (OnClick … OnStartDrag).
std::vector<PropInfo> WithGraphicEvents(std::vector<PropInfo> own);
}  // namespace controlprops
