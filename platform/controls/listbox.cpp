#include <letrix/controls/listbox.h>

#include <array>

#include <letrix/controls/peer_factory.h>

const IdentTable& TListBox::BorderStyleIdents() {
  // The numbers must match the enumerators of TBorderStyle: bsNone is 0 and bsSingle is 1.
  static constexpr std::array<IdentEntry, 2> entries = {{{0, "bsNone"}, {1, "bsSingle"}}};
  static const IdentTable table("TBorderStyle", entries);
  return table;
}

const ClassInfo& TListBox::StaticClass() {
  namespace cp = controlprops;
  static const ClassInfo info(
      "TListBox", &TWinControl::StaticClass(), [](TComponent* owner) { return new TListBox(owner); },
      {
          cp::Align(),
          prop::Enum<TListBox, TBorderStyle>("BorderStyle", BorderStyleIdents(), &TListBox::BorderStyle,
                                             &TListBox::SetBorderStyle, Stored::Default(1)),
          cp::Color(clWindow),
          cp::Enabled(),
          prop::Boolean<TListBox>("IntegralHeight", &TListBox::IntegralHeight, &TListBox::SetIntegralHeight,
                                  Stored::Default(0)),
          prop::Integer<TListBox>("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight, Stored::Default(16)),
          prop::Object<TListBox, TStringList>("Items", &TListBox::Items),
          prop::Integer<TWinControl>("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder,
                                     Stored::Default(-1)),
          cp::Visible(),
          cp::Event("OnClick", TControl::OnClick),
          cp::Event("OnDblClick", TControl::OnDblClick),
      });
  return info;
}

TListBox::TListBox(TComponent* owner) : TWinControl(owner), FItems(std::make_unique<TStringList>()) {
  SetColor(clWindow);
  SetBounds(0, 0, 121, 97);
  FItems->OnChange = [this](TObject*) { LinesChanged(); };
}

// FWidget is destroyed before FItems, so a notification from the dying list would have
// LinesChanged use a peer that is gone. Clearing the hook here prevents that.
TListBox::~TListBox() { FItems->OnChange = nullptr; }

void TListBox::SetIntegralHeight(bool on) {
  if (on == FIntegralHeight) return;
  FIntegralHeight = on;
  PlaceChanged();
}

void TListBox::SetItemHeight(int height) {
  if (height == FItemHeight) return;
  FItemHeight = height;
  // The line height changes how the lines look and, with IntegralHeight, how many fit, so the peer
  // hears of both.
  LinesChanged();
  PlaceChanged();
}

void TListBox::HandleNeeded() {
  if (!FPeer) FPeer = PeerFactory<TListBox, ControlPeer>::MakeFor(*this);
}

void TListBox::LinesChanged() {
  if (FPeer) FPeer->ContentChanged();
}

void TListBox::PlaceChanged() {
  if (FPeer) FPeer->PlaceChanged();
}

int TListBox::ShownHeight() const {
  const int inner = Height() - 2 * BorderWidth();
  // A line height of zero would divide by zero below, and a list with no room inside its border
  // has no lines to cut to. Both cases show the plain Height.
  if (!FIntegralHeight || FItemHeight <= 0 || inner <= 0) return Height();
  // Integer division drops the partial line. With Height 97, a single border and ItemHeight 16,
  // inner is 93, which holds 5 lines, so the result is 4 + 80 = 84.
  return 2 * BorderWidth() + inner / FItemHeight * FItemHeight;
}

void TListBox::BoundsChanged(const TRect& oldBounds) {
  TWinControl::BoundsChanged(oldBounds);
  PlaceChanged();
}

void TListBox::VisibleChanged() {
  PlaceChanged();
  TWinControl::VisibleChanged();
}
