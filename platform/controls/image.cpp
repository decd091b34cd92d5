#include <letrix/controls/image.h>

#include <letrix/controls/peer_factory.h>

const ClassInfo& TImage::StaticClass() {
  namespace cp = controlprops;
  static const ClassInfo info(
      "TImage", &TGraphicControl::StaticClass(), [](TComponent* owner) { return new TImage(owner); },
      cp::WithGraphicEvents({
          cp::Cursor(),
          cp::Hint(),
          cp::Align(),
          prop::Boolean<TImage>("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize, Stored::Default(0)),
          prop::Boolean<TImage>("Center", &TImage::Center, &TImage::SetCenter, Stored::Default(0)),
          cp::DragCursor(),
          cp::DragMode(),
          cp::Enabled(),
          cp::ParentShowHint(),
          prop::LazyObject<TImage, TPicture>("Picture", &TImage::Picture, &TImage::PictureView),
          cp::PopupMenu(),
          cp::ShowHint(),
          prop::Boolean<TImage>("Stretch", &TImage::Stretch, &TImage::SetStretch, Stored::Default(0)),
          cp::Visible(),
      }));
  return info;
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 105, 105); }

TImage::~TImage() = default;

namespace {
const TPicture& NoPicture() {
  static const TPicture empty;
  return empty;
}
}  // namespace

TPicture* TImage::Picture() const {
  // The image is never const itself; its accessors are, as callers use them.
  auto* self = const_cast<TImage*>(this);
  return &FPicture.Get(NoPicture(),
                       [self](TPicture& picture) { picture.OnChange = [self](TObject*) { self->PictureChanged(); }; });
}

const TPicture& TImage::PictureView() const { return FPicture.View(NoPicture()); }

void TImage::HandleNeeded() {
  if (!FPeer && !PictureView().Empty()) FPeer = PeerFactory<TImage, ControlPeer>::MakeFor(*this);
}

void TImage::PictureChanged() {
  FPeer.reset();
  Invalidate();
}
