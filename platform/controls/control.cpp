/*
 * Keeps the place, visibility and parent of controls and lays aligned children out inside their
 * window. SetLeft, SetWidth and their like all go through SetBounds, which accepts a rectangle
 * only if its edges fit an int, then hands the old one to BoundsChanged for repainting. Repaint
 * requests climb from parent to parent, shifted at each nested level. SetParent keeps a control's
 * FParent and its parent's FControls in step, and Realign reads that list in order.
 */
#include <letrix/controls/control.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include <letrix/core/erase_last.h>
#include <letrix/core/exceptions.h>

// Attached to entries of TControl's own table, so the object is a TControl; the cast relies on
// that and checks nothing.
bool TControl::SizeStored(const TPersistent& control) { return static_cast<const TControl&>(control).IsSizeStored(); }

const ClassInfo& TControl::StaticClass() {
  static const ClassInfo info(
      "TControl", &TComponent::StaticClass(), nullptr,
      {
          prop::Integer<TControl>("Left", &TControl::Left, &TControl::SetLeft),
          prop::Integer<TControl>("Top", &TControl::Top, &TControl::SetTop),
          prop::Integer<TControl>("Width", &TControl::Width, &TControl::SetWidth, Stored::When(SizeStored)),
          prop::Integer<TControl>("Height", &TControl::Height, &TControl::SetHeight, Stored::When(SizeStored)),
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
  // The entry for -12 has to agree with the header's crDrag, which DragCursor starts with.
  static constexpr std::array<IdentEntry, 22> entries = {{
      {0, "crDefault"},   {-1, "crNone"},       {-2, "crArrow"},    {-3, "crCross"},    {-4, "crIBeam"},
      {-5, "crSize"},     {-6, "crSizeNESW"},   {-7, "crSizeNS"},   {-8, "crSizeNWSE"}, {-9, "crSizeWE"},
      {-10, "crUpArrow"}, {-11, "crHourGlass"}, {-12, "crDrag"},    {-13, "crNoDrop"},  {-14, "crHSplit"},
      {-15, "crVSplit"},  {-16, "crMultiDrag"}, {-17, "crSQLWait"}, {-18, "crNo"},      {-19, "crAppStart"},
      {-20, "crHelp"},    {-21, "crHandPoint"},
  }};
  static const IdentTable table("TCursor", entries);
  return table;
}

const IdentTable& TControl::DragModeIdents() {
  static constexpr std::array<IdentEntry, 2> entries = {{{0, "dmManual"}, {1, "dmAutomatic"}}};
  static const IdentTable table("TDragMode", entries);
  return table;
}

TControl::TControl(TComponent* owner) : TComponent(owner) {}

// Leaves the parent's FControls, which would otherwise keep a dangling pointer. If the parent was
// destroyed first, FParent is already null and nothing happens.
TControl::~TControl() { SetParent(nullptr); }

namespace {
bool FitsInt(int64_t v) { return v >= INT_MIN && v <= INT_MAX; }

int Clamp(int64_t v, int64_t low = INT_MIN, int64_t high = INT_MAX) {
  return static_cast<int>(std::clamp(v, std::max<int64_t>(low, INT_MIN), std::min<int64_t>(high, INT_MAX)));
}

// Sum("Left", 5, "Width", 7) gives "Left 5 + Width 7".
std::string Sum(const char* start, int from, const char* size, int by) {
  return std::string(start) + " " + std::to_string(from) + " + " + size + " " + std::to_string(by);
}
}  // namespace

void TControl::SetBoundsClamped(int64_t left, int64_t top, int64_t width, int64_t height) {
  // The position is cut first because the limits of the size depend on it: with left at
  // 2147483600, a width of 100 becomes 47, so the right edge lands on INT_MAX and the range checks
  // in SetBounds pass.
  const int l = Clamp(left), t = Clamp(top);
  SetBounds(l, t, Clamp(width, int64_t{INT_MIN} - l, int64_t{INT_MAX} - l),
            Clamp(height, int64_t{INT_MIN} - t, int64_t{INT_MAX} - t));
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  // Both checks come before the first assignment, so a refused rectangle leaves the old one whole.
  // They also let BoundsRect add plain ints without overflow.
  if (!FitsInt(int64_t{left} + width))
    throw EComponentError("Limites hors de portée pour " + Name() + " : " + Sum("Left", left, "Width", width));
  if (!FitsInt(int64_t{top} + height))
    throw EComponentError("Limites hors de portée pour " + Name() + " : " + Sum("Top", top, "Height", height));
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
  // Goes to the parent directly, since Invalidate does nothing once FVisible is false and the area
  // of a control just hidden must still be repainted.
  FParent->InvalidateRect(BoundsRect());
  if (FAlign != TAlign::alNone) FParent->Realign();
}

void TControl::SetAlign(TAlign align) {
  if (align == FAlign) return;
  FAlign = align;
  // A control set to alNone is skipped by Realign and keeps its last bounds, while its aligned
  // siblings take up the room.
  if (FParent != nullptr) FParent->Realign();
}

void TControl::SetColor(TColor color) {
  if (color == FColor) return;
  FColor = color;
  Invalidate();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  CheckNotNestedIn(parent);
  // FParent changes between the two calls on purpose: RemoveControl and InsertControl both call
  // Invalidate, which has to reach the old parent first and the new one after.
  if (FParent != nullptr) FParent->RemoveControl(this);
  FParent = parent;
  if (FParent != nullptr) FParent->InsertControl(this);
}

TComponent* TControl::ParentComponent() const { return FParent != nullptr ? FParent : TComponent::ParentComponent(); }

void TControl::SetParentComponent(TComponent* parent) {
  // The check that may refuse comes first, so that a refusal changes nothing.
  if (auto* window = dynamic_cast<TWinControl*>(parent)) {
    SetParent(window);
    TComponent::SetParentComponent(nullptr);
  } else {
    // A null parent fails the cast too and comes here.
    TComponent::SetParentComponent(parent);
    SetParent(nullptr);
  }
}

TFont* TControl::Font() const {
  // The control is never const itself; its accessors are, as callers use them.
  auto* self = const_cast<TControl*>(this);
  return &FFont.Get(DefaultFont(), [self](TFont& font) { font.OnChange = [self](TObject*) { self->FontChanged(); }; });
}

void TControl::SetFont(const TFont* font) {
  // Compares addresses, so assigning a control the font it already shows, even the shared default,
  // makes no font of its own.
  if (font != &FontView()) Font()->Assign(font);
}

const TFont& TControl::DefaultFont() const {
  static const TFont font;
  return font;
}

const TControl::RareTexts& TControl::Texts() const {
  // Static because Hint and PopupMenu return references into it.
  static const RareTexts none;
  return FTexts.View(none);
}

void TControl::SetHint(const AnsiString& hint) {
  // The comparison keeps an empty hint from making a record for a control that has none.
  if (hint != Hint()) FTexts.Get(Texts(), [](RareTexts&) {}).hint = hint;
}

void TControl::SetPopupMenu(const std::string& name) {
  if (name != PopupMenu()) FTexts.Get(Texts(), [](RareTexts&) {}).popupMenu = name;
}

void TControl::Click() { Handler(OnClick)(this); }

void TControl::Invalidate() {
  if (FParent != nullptr && FVisible) FParent->InvalidateRect(BoundsRect());
}

const ClassInfo& TWinControl::StaticClass() {
  static const ClassInfo info("TWinControl", &TControl::StaticClass(), nullptr, {});
  return info;
}

TWinControl::~TWinControl() {
  // Children are cut loose, not deleted; otherwise their destructors would call RemoveControl on a
  // window that is gone. FParent is written directly because SetParent would erase from the list
  // being walked.
  for (TControl* c : FControls) c->FParent = nullptr;
}

void TWinControl::InsertControl(TControl* control) {
  FControls.push_back(control);
  control->Invalidate();
  // Only aligned children move the others: a window read with many
  // children stays linear.
  if (control->Align() != TAlign::alNone) Realign();
}

void TWinControl::RemoveControl(TControl* control) {
  control->Invalidate();
  EraseLast(FControls, control);
}

int TWinControl::ClientWidth() const {
  const TRect m = FrameMargins();
  // Can be negative: a width of 10 inside margins of 8 and 8 gives -6.
  return Clamp(int64_t{Width()} - m.Left - m.Right);
}

int TWinControl::ClientHeight() const {
  const TRect m = FrameMargins();
  return Clamp(int64_t{Height()} - m.Top - m.Bottom);
}

void TWinControl::SetClientWidth(int width) {
  const TRect m = FrameMargins();
  // The reverse of ClientWidth: 100 inside margins of 4 and 4 sets a width of 108. SetWidth can
  // still refuse it if the right edge passes the int range.
  const int64_t outer = int64_t{width} + m.Left + m.Right;
  if (!FitsInt(outer)) throw EComponentError("Largeur hors de portée pour " + Name() + " : " + std::to_string(width));
  SetWidth(static_cast<int>(outer));
}

void TWinControl::SetClientHeight(int height) {
  const TRect m = FrameMargins();
  const int64_t outer = int64_t{height} + m.Top + m.Bottom;
  if (!FitsInt(outer)) throw EComponentError("Hauteur hors de portée pour " + Name() + " : " + std::to_string(height));
  SetHeight(static_cast<int>(outer));
}

// A control nested in a windowed one is painted by the window that holds
// them all, so its rectangle is passed up, moved by this one's place.
void TWinControl::InvalidateRect(const TRect& rect) {
  if (Parent() == nullptr) return;
  const auto moved = [](int v, int by) {
    // Saturates, because offsets added up over nested levels can leave the int range even when
    // each control's own edges fit.
    return static_cast<int>(std::clamp<int64_t>(int64_t{v} + by, INT_MIN, INT_MAX));
  };
  Parent()->InvalidateRect(
      {moved(rect.Left, Left()), moved(rect.Top, Top()), moved(rect.Right, Left()), moved(rect.Bottom, Top())});
}

namespace {
// Kept in 64 bits because the edges move by the full size of each child and can cross or pass the
// int range; SetBoundsClamped cuts the result.
struct FreeArea {
  int64_t Left, Top, Right, Bottom;
};
}  // namespace

void TWinControl::Realign() {
  // A window read while designing keeps the places read: they are the
  // layout its own platform made, with borders and neighbours this one may
  // not know of.
  if (IsLoading() && IsDesigning()) return;
  // Aligned children are laid out in the client area in their order, each
  // taking its edge of what the ones before it left.
  // While designing, a hidden control is shown and keeps its place, so
  // that it follows its window as it will once shown.
  FreeArea free{0, 0, ClientWidth(), ClientHeight()};
  // SetBounds is virtual and runs inside this loop, so an override must not add or remove children
  // of this window.
  for (TControl* c : FControls) {
    if ((!c->Visible() && !c->IsDesigning()) || c->Align() == TAlign::alNone) continue;
    const int64_t w = c->Width(), h = c->Height();
    // In a 200 x 100 client area, an alTop child 20 high gets (0, 0, 200, 20) as left, top, width
    // and height; an alLeft child 50 wide then gets (0, 20, 50, 80), and an alClient child after
    // it (50, 20, 150, 80).
    switch (c->Align()) {
      case TAlign::alTop:
        c->SetBoundsClamped(free.Left, free.Top, free.Right - free.Left, h);
        free.Top += h;
        break;
      case TAlign::alBottom:
        c->SetBoundsClamped(free.Left, free.Bottom - h, free.Right - free.Left, h);
        free.Bottom -= h;
        break;
      case TAlign::alLeft:
        c->SetBoundsClamped(free.Left, free.Top, w, free.Bottom - free.Top);
        free.Left += w;
        break;
      case TAlign::alRight:
        c->SetBoundsClamped(free.Right - w, free.Top, w, free.Bottom - free.Top);
        free.Right -= w;
        break;
      case TAlign::alClient:
        // The free area is not reduced, so a second alClient child gets the same rectangle, and an
        // aligned child later in the list overlaps this one.
        c->SetBoundsClamped(free.Left, free.Top, free.Right - free.Left, free.Bottom - free.Top);
        break;
      case TAlign::alNone: break;
    }
  }
}
