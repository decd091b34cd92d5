#include <letrix/controls/label.h>

#include <utility>

const ClassInfo& TLabel::StaticClass() {
  namespace cp = controlprops;
  static const ClassInfo info(
      "TLabel", &TGraphicControl::StaticClass(), [](TComponent* owner) { return new TLabel(owner); },
      cp::WithGraphicEvents({
          cp::Align(),
          prop::String<TLabel>("Caption", &TLabel::Caption, &TLabel::SetCaption),
          cp::Color(clBtnFace),
          cp::Cursor(),
          cp::DragCursor(),
          cp::DragMode(),
          cp::Enabled(),
          prop::LazyObject<TLabel, TFont>(
              "Font", &TControl::Font, &TControl::FontView,
              Stored::When([](const TPersistent& label) { return !static_cast<const TLabel&>(label).ParentFont(); })),
          cp::Hint(),
          prop::Boolean<TLabel>("ParentFont", &TLabel::ParentFont, &TLabel::SetParentFont, Stored::Default(1)),
          cp::ParentShowHint(),
          cp::PopupMenu(),
          cp::ShowHint(),
          prop::Boolean<TLabel>("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, Stored::Default(0)),
          cp::Visible(),
      }));
  return info;
}

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 65, 13); }

TLabel::~TLabel() = default;

void TLabel::FontChanged() {
  FParentFont = false;
  Invalidate();
}

void TLabel::SetParentFont(bool on) {
  if (on == FParentFont) return;
  FParentFont = on;
  Invalidate();
}

const TFont* TLabel::ShownTextFont() const {
  return FParentFont && Parent() != nullptr ? &Parent()->FontView() : &FontView();
}

void TLabel::SetCaption(AnsiString caption) {
  if (caption == FCaption) return;
  FCaption = std::move(caption);
  Invalidate();
}

void TLabel::SetTransparent(bool on) {
  if (on == FTransparent) return;
  FTransparent = on;
  Invalidate();
}
