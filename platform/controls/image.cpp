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
          prop::Object<TImage, TPicture>("Picture", &TImage::Picture),
          cp::PopupMenu(),
          cp::ShowHint(),
          prop::Boolean<TImage>("Stretch", &TImage::Stretch, &TImage::SetStretch, Stored::Default(0)),
          cp::Visible(),
      }));
  return info;
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner), FPicture(std::make_unique<TPicture>()) {
  FPicture->OnChange = [this](TObject*) { PictureChanged(); };
  SetBounds(0, 0, 105, 105);
}

TImage::~TImage() { FPicture->OnChange = nullptr; }

void TImage::HandleNeeded() {
  if (!FPeer && !FPicture->Empty()) FPeer = PeerFactory<TImage, ControlPeer>::MakeFor(*this);
}

void TImage::PictureChanged() {
  FPeer.reset();
  Invalidate();
}
