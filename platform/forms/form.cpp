/*
 * Runs a form from loading to closing and keeps it in step with its window, the FPeer. The form
 * holds the state: setters store a value and then tell the peer, if HandleNeeded has made one.
 * News from the window comes back through the Window... methods, which raise FSyncing so that a
 * new size or place is not sent to the window again. While a form is read, PropertyRead notes
 * which sizes were stored; Loaded then either scales the form to the screen or, when designing,
 * restores the stored sizes.
 */
#include <letrix/forms/form.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include <letrix/controls/graphic_control.h>
#include <letrix/controls/guarded_call.h>
#include <letrix/controls/peer_factory.h>
#include <letrix/forms/screen_metrics.h>

const IdentTable& TForm::BorderStyleIdents() {
  static constexpr std::array<IdentEntry, 6> entries = {
      {{0, "bsNone"}, {1, "bsSingle"}, {2, "bsSizeable"}, {3, "bsDialog"}, {4, "bsToolWindow"}, {5, "bsSizeToolWin"}}};
  static const IdentTable table("TFormBorderStyle", entries);
  return table;
}

const IdentTable& TForm::BorderIconIdents() {
  static constexpr std::array<IdentEntry, 4> entries = {
      {{0, "biSystemMenu"}, {1, "biMinimize"}, {2, "biMaximize"}, {3, "biHelp"}}};
  static const IdentTable table("TBorderIcon", entries);
  return table;
}

const IdentTable& TForm::PositionIdents() {
  static constexpr std::array<IdentEntry, 8> entries = {{{0, "poDesigned"},
                                                         {1, "poDefault"},
                                                         {2, "poDefaultPosOnly"},
                                                         {3, "poDefaultSizeOnly"},
                                                         {4, "poScreenCenter"},
                                                         {5, "poDesktopCenter"},
                                                         {6, "poMainFormCenter"},
                                                         {7, "poOwnerFormCenter"}}};
  static const IdentTable table("TPosition", entries);
  return table;
}

const ClassInfo& TForm::StaticClass() {
  namespace cp = controlprops;
  // Built at the first call, which also builds the parent's info first, so no order of
  // initialisation between source files matters.
  static const ClassInfo info(
      "TForm", &TWinControl::StaticClass(), [](TComponent* owner) { return new TForm(owner); },
      {
          prop::Set<TForm>("BorderIcons", BorderIconIdents(), &TForm::BorderIcons, &TForm::SetBorderIcons,
                           Stored::Default(biSystemMenu | biMinimize | biMaximize)),
          prop::Enum<TForm, TFormBorderStyle>("BorderStyle", BorderStyleIdents(), &TForm::BorderStyle,
                                              &TForm::SetBorderStyle, Stored::Default(2)),
          prop::String<TForm>("Caption", &TForm::Caption, &TForm::SetCaption),
          prop::Integer<TWinControl>("ClientHeight", &TWinControl::ClientHeight, &TWinControl::SetClientHeight,
                                     Stored::When(ClientSizeStored)),
          prop::Integer<TWinControl>("ClientWidth", &TWinControl::ClientWidth, &TWinControl::SetClientWidth,
                                     Stored::When(ClientSizeStored)),
          cp::Color(clBtnFace),
          cp::Font(),
          prop::Enum<TForm, TPosition>("Position", PositionIdents(), &TForm::Position, &TForm::SetPosition,
                                       Stored::Default(0)),
          prop::Boolean<TControl>("Visible", &TControl::Visible, &TControl::SetVisible, Stored::Default(0)),
          prop::Event<TForm>("OnCreate", TForm::OnCreate),
          prop::Event<TForm>("OnDestroy", TForm::OnDestroy),
          prop::Integer<TForm>("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch),
          prop::Integer<TForm>("TextHeight", &TForm::TextHeight, &TForm::SetTextHeight),
      });
  return info;
}

bool TForm::ClientSizeStored(const TPersistent& form) {
  const auto& self = static_cast<const TForm&>(form);
  // The client size is left out only when the form was read with an outer size and no client size,
  // so that writing it back adds no properties it did not have.
  return !self.FOuterSizeRead || self.FClientSizeRead;
}

// Must be called after the property has been set, as it takes the value from the form itself. The
// sizes are kept as optionals, so a stored 0 still counts as read.
void TForm::PropertyRead(const PropInfo& prop) {
  if (prop.name == "Width") FReadWidth = Width();
  if (prop.name == "Height") FReadHeight = Height();
  if (prop.name == "ClientWidth") FReadClientWidth = ClientWidth();
  if (prop.name == "ClientHeight") FReadClientHeight = ClientHeight();
  FOuterSizeRead = FReadWidth || FReadHeight;
  FClientSizeRead = FReadClientWidth || FReadClientHeight;
}

// Both sizes of an axis read: the difference is the frame, so that both
// come back as read and the client area is the one designed.
void TForm::KeepDesignFrame() {
  const auto frame = [](const std::optional<int>& outer, const std::optional<int>& client) {
    // A width of 328 with a client width of 320 gives a frame of 8. With either one missing, or an
    // outer size no larger than the client's, the frame is 0.
    return outer && client && *outer > *client ? *outer - *client : 0;
  };
  FDesignFrame = {0, 0, frame(FReadWidth, FReadClientWidth), frame(FReadHeight, FReadClientHeight)};
  if (FDesignFrame.Right == 0 && FDesignFrame.Bottom == 0) return;
  // An axis with only one size read keeps its present extent.
  SetBounds(Left(), Top(), FReadWidth && FReadClientWidth ? *FReadWidth : Width(),
            FReadHeight && FReadClientHeight ? *FReadHeight : Height());
}

TForm::TForm(TComponent* owner) : TWinControl(owner) {
  // Hidden until Show or a stored Visible; the size holds until one is read.
  SetVisible(false);
  SetBounds(0, 0, 320, 240);
}

TForm::~TForm() = default;

// OnDestroy runs here, while the form is still whole; a plain delete would skip the event. The
// form must come from new, and the caller must not use it afterwards.
void TForm::Free() {
  if (!FDestroyed) {
    FDestroyed = true;
    GuardedCall([this] { Handler(OnDestroy)(this); });
  }
  delete this;
}

void TForm::DoCreate() {
  GuardedCall([this] { Handler(OnCreate)(this); });
}

// The children's widgets go into the form's window, so they come after it.
void TForm::HandleNeeded() {
  if (FPeer) return;
  FPeer = PeerFactory<TForm, FormPeer>::MakeFor(*this);
  // Without a window of its own the form has nowhere to put its children's, so they are not asked
  // for theirs.
  if (!FPeer) return;
  for (TControl* c : Controls()) c->HandleNeeded();
}

void TForm::Show() {
  HandleNeeded();
  if (Visible()) {
    if (FPeer) FPeer->Activate();
    return;
  }
  // Placed while still hidden, so that the window does not appear in one place and then jump to
  // another.
  PlaceAtFirstShow();
  SetVisible(true);
}

// The first showing honours Position once; later showings keep the place.
void TForm::PlaceAtFirstShow() {
  if (FPeer && (FPosition == TPosition::poScreenCenter || FPosition == TPosition::poDesktopCenter))
    FPeer->CentreOnScreen();
  // Reset even when nothing was centred; this is what makes Position count only once.
  FPosition = TPosition::poDesigned;
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  if (icons == FBorderIcons) return;
  FBorderIcons = icons;
  if (FPeer) FPeer->FrameChanged();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  // An unchanged value returns early in these setters, sparing the window a needless update.
  if (style == FBorderStyle) return;
  FBorderStyle = style;
  if (FPeer) FPeer->FrameChanged();
}

void TForm::SetCaption(const AnsiString& caption) {
  if (caption == FCaption) return;
  FCaption = caption;
  if (FPeer) FPeer->CaptionChanged();
}

// The height stored with the form wins; the font is measured only when there is none.
int TForm::TextHeight() const { return FTextHeight > 0 ? FTextHeight : MeasureTextHeight(*Font()); }

void TForm::Loaded() {
  TWinControl::Loaded();
  // Scaling is for running forms only: a form being designed keeps its stored geometry, or saving
  // it would write sizes that depend on the designer's screen.
  if (!IsDesigning()) ApplyScaling();
  else KeepDesignFrame();
}

namespace {
int ClampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// The client size nearest to wanted whose outer edge, from origin past the
// frame's margins, still fits an int, as SetBounds asks.
int FittingClientSize(int64_t wanted, int origin, int64_t margins) {
  // Both the size itself and origin plus size must fit. With origin 100 and margins 8, high is
  // INT_MAX - 108; a negative origin leaves INT_MAX - 8, as the size is then the tighter limit.
  const int64_t low = std::max<int64_t>(INT_MIN, int64_t{INT_MIN} - origin) - margins;
  const int64_t high = std::min<int64_t>(INT_MAX, int64_t{INT_MAX} - origin) - margins;
  return ClampToInt(std::clamp(wanted, std::max<int64_t>(low, INT_MIN), high));
}
}  // namespace

// A screen whose pixels per inch or whose text "0" differs from the one the
// form was designed on gets a font of the same point size, and then the
// children and the client area grow or shrink with the measured text.
// Worked out in 64 bits: stored geometry near the ends of an int keeps the
// part of its scaled rectangle that an int can hold.
void TForm::ApplyScaling() {
  // Meant to run once for each load: the design values FPixelsPerInch and FTextHeight stay as they
  // were, so a second run would scale again. A font height of -12 designed at 96 pixels per inch
  // becomes -15 at 120.
  const ScreenMetrics& screen = CurrentScreenMetrics();
  if (FPixelsPerInch > 0 && screen.pixelsPerInch != FPixelsPerInch)
    Font()->SetHeight(ClampToInt(WideMulDiv(Font()->Height(), screen.pixelsPerInch, FPixelsPerInch)));
  if (FTextHeight <= 0) return;
  // Measured only now, since the font may just have changed. A result of 0 or less would collapse
  // the form, so it ends the scaling.
  const int measured = MeasureTextHeight(*Font());
  if (measured <= 0 || measured == FTextHeight) return;
  const auto scale = [&](int v) { return WideMulDiv(v, measured, FTextHeight); };
  for (TControl* c : Controls()) {
    const TRect r = c->BoundsRect();
    // Edges are scaled rather than widths, so that controls sharing an edge still meet after
    // rounding. From a text height of 12 to 15, a control from 12 to 36 goes to 15 to 45 and is 30
    // wide.
    c->SetBoundsClamped(scale(r.Left), scale(r.Top), scale(r.Right) - scale(r.Left), scale(r.Bottom) - scale(r.Top));
  }
  // Both are worked out before either is set, so the new width cannot influence the height.
  const int64_t width = scale(ClientWidth()), height = scale(ClientHeight());
  SetClientWidth(FittingClientSize(width, Left(), int64_t{Width()} - ClientWidth()));
  SetClientHeight(FittingClientSize(height, Top(), int64_t{Height()} - ClientHeight()));
}

TGraphicControl* TForm::ControlAtPos(int x, int y) const {
  const auto& controls = Controls();
  // Searched from the end, so that the later of two overlapping controls wins. Hidden and disabled
  // ones are passed over, letting one beneath them be found.
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    auto* graphic = dynamic_cast<TGraphicControl*>(*it);
    if (graphic == nullptr || !graphic->Visible() || !graphic->Enabled()) continue;
    const TRect r = graphic->BoundsRect();
    // The right and bottom edges are outside: a control from 10 to 30 takes x from 10 to 29.
    if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return graphic;
  }
  return nullptr;
}

void TForm::BoundsChanged(const TRect& oldBounds) {
  TWinControl::BoundsChanged(oldBounds);
  // A change that came from the window is not sent back to it, but the children are realigned
  // either way.
  if (FPeer && !FSyncing) FPeer->BoundsChanged();
  Realign();
}

void TForm::VisibleChanged() {
  if (FPeer) FPeer->VisibleChanged();
}

void TForm::InvalidateRect(const TRect& rect) {
  if (FPeer) FPeer->InvalidateRect(rect);
}

void TForm::WindowMoved(int left, int top) {
  // Covers just the SetBounds call, during which BoundsChanged looks at it.
  FSyncing = true;
  SetBounds(left, top, Width(), Height());
  FSyncing = false;
}

void TForm::WindowResized(int width, int height) {
  FSyncing = true;
  SetBounds(Left(), Top(), width, height);
  FSyncing = false;
}

void TForm::WindowActivation(bool active) { FActive = active; }

// Closing hides the form but does not free it, so Show can bring it back. AfterClose comes last
// and finds the form already inactive and hidden.
void TForm::WindowClosed() {
  FActive = false;
  SetVisible(false);
  if (AfterClose) GuardedCall([this] { AfterClose(this); });
}
