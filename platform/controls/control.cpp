#include "controls/control.h"

#include <algorithm>
#include <array>

bool TControl::SizeStored(const TPersistent& control) { return static_cast<const TControl&>(control).IsSizeStored(); }

const ClassInfo& TControl::StaticClass() {
  static const ClassInfo info("TControl", &TComponent::StaticClass(), nullptr,
                              {
                                  Prop::Integer<TControl>("Left", &TControl::Left, &TControl::SetLeft),
                                  Prop::Integer<TControl>("Top", &TControl::Top, &TControl::SetTop),
                                  Prop::Integer<TControl>("Width", &TControl::Width, &TControl::SetWidth,
                                                          Stored::When(SizeStored)),
                                  Prop::Integer<TControl>("Height", &TControl::Height, &TControl::SetHeight,
                                                          Stored::When(SizeStored)),
                              });
  return info;
}

const IdentTable& TControl::AlignIdents() {
  static constexpr std::array<IdentEntry, 6> entries = {
      {{0, "alNone"}, {1, "alTop"}, {2, "alBottom"}, {3, "alLeft"}, {4, "alRight"}, {5, "alClient"}}};
  static const IdentTable table("TAlign", entries);
  return table;
}

const IdentTable& TControl::CursorIdents() {
  static constexpr std::array<IdentEntry, 22> entries = {{
      {0, "crDefault"},    {-1, "crNone"},     {-2, "crArrow"},     {-3, "crCross"},    {-4, "crIBeam"},
      {-5, "crSize"},      {-6, "crSizeNESW"}, {-7, "crSizeNS"},    {-8, "crSizeNWSE"}, {-9, "crSizeWE"},
      {-10, "crUpArrow"},  {-11, "crHourGlass"}, {-12, "crDrag"},   {-13, "crNoDrop"},  {-14, "crHSplit"},
      {-15, "crVSplit"},   {-16, "crMultiDrag"}, {-17, "crSQLWait"}, {-18, "crNo"},     {-19, "crAppStart"},
      {-20, "crHelp"},     {-21, "crHandPoint"},
  }};
  static const IdentTable table("TCursor", entries);
  return table;
}

const IdentTable& TControl::DragModeIdents() {
  static constexpr std::array<IdentEntry, 2> entries = {{{0, "dmManual"}, {1, "dmAutomatic"}}};
  static const IdentTable table("TDragMode", entries);
  return table;
}

TControl::TControl(TComponent* owner) : TComponent(owner), FFont(std::make_unique<TFont>()) {}

TControl::~TControl() { SetParent(nullptr); }

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  const TRect old = BoundsRect();
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  BoundsChanged(old);
}

void TControl::BoundsChanged(const TRect& oldBounds) {
  if (FParent == nullptr || !FVisible) return;
  FParent->InvalidateRect(oldBounds);
  FParent->InvalidateRect(BoundsRect());
}

void TControl::SetVisible(bool visible) {
  if (visible == FVisible) return;
  FVisible = visible;
  VisibleChanged();
}

void TControl::VisibleChanged() {
  if (FParent == nullptr) return;
  FParent->InvalidateRect(BoundsRect());
  FParent->Realign();
}

void TControl::SetAlign(TAlign align) {
  if (align == FAlign) return;
  FAlign = align;
  if (FParent != nullptr) FParent->Realign();
}

void TControl::SetColor(TColor color) {
  if (color == FColor) return;
  FColor = color;
  Invalidate();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  if (FParent != nullptr) FParent->RemoveControl(this);
  FParent = parent;
  if (FParent != nullptr) FParent->InsertControl(this);
}

void TControl::Click() { OnClick(this); }

void TControl::Invalidate() {
  if (FParent != nullptr && FVisible) FParent->InvalidateRect(BoundsRect());
}

const ClassInfo& TWinControl::StaticClass() {
  static const ClassInfo info("TWinControl", &TControl::StaticClass(), nullptr, {});
  return info;
}

TWinControl::~TWinControl() {
  for (TControl* c : FControls) c->FParent = nullptr;
}

void TWinControl::InsertControl(TControl* control) {
  FControls.push_back(control);
  control->Invalidate();
  Realign();
}

void TWinControl::RemoveControl(TControl* control) {
  control->Invalidate();
  std::erase(FControls, control);
}

int TWinControl::ClientWidth() const {
  const TRect m = FrameMargins();
  return Width() - m.Left - m.Right;
}

int TWinControl::ClientHeight() const {
  const TRect m = FrameMargins();
  return Height() - m.Top - m.Bottom;
}

void TWinControl::SetClientWidth(int width) {
  const TRect m = FrameMargins();
  SetWidth(width + m.Left + m.Right);
}

void TWinControl::SetClientHeight(int height) {
  const TRect m = FrameMargins();
  SetHeight(height + m.Top + m.Bottom);
}

void TWinControl::InvalidateRect(const TRect&) {}

void TWinControl::Realign() {
  // Aligned children are laid out in the client area in their order, each
  // taking its edge of what the ones before it left.
  // While designing, a hidden control is shown and keeps its place, so
  // that it follows its window as it will once shown.
  TRect free{0, 0, ClientWidth(), ClientHeight()};
  for (TControl* c : FControls) {
    if ((!c->Visible() && !c->IsDesigning()) || c->Align() == TAlign::alNone) continue;
    const int w = c->Width(), h = c->Height();
    switch (c->Align()) {
      case TAlign::alTop: c->SetBounds(free.Left, free.Top, free.Right - free.Left, h); free.Top += h; break;
      case TAlign::alBottom: c->SetBounds(free.Left, free.Bottom - h, free.Right - free.Left, h); free.Bottom -= h; break;
      case TAlign::alLeft: c->SetBounds(free.Left, free.Top, w, free.Bottom - free.Top); free.Left += w; break;
      case TAlign::alRight: c->SetBounds(free.Right - w, free.Top, w, free.Bottom - free.Top); free.Right -= w; break;
      case TAlign::alClient: c->SetBounds(free.Left, free.Top, free.Right - free.Left, free.Bottom - free.Top); break;
      case TAlign::alNone: break;
    }
  }
}
