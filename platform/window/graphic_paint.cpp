// Window layer: graphic controls painted with Qt.
#include "window/graphic_paint.h"

#include <algorithm>

#include <QImage>
#include <QPainter>

#include "controls/image.h"

namespace {

// A TImage's picture as the screen shows it.
class ScreenImage : public ControlPeer {
 public:
  explicit ScreenImage(const TBitmap& bitmap) : FImage(bitmap.Width(), bitmap.Height(), QImage::Format_RGB888) {
    for (int y = 0; y < bitmap.Height(); ++y)
      std::copy_n(bitmap.ScanLine(y), static_cast<size_t>(bitmap.Width()) * 3, FImage.scanLine(y));
  }
  const QImage& Image() const { return FImage; }

 private:
  QImage FImage;
};

}  // namespace

void TImage::Paint(QPainter& painter) {
  if (FPicture->Empty()) return;
  if (!FShown) FShown = std::make_unique<ScreenImage>(*FPicture->Graphic());
  painter.drawImage(Left(), Top(), static_cast<const ScreenImage&>(*FShown).Image());
}

void PaintGraphic(TGraphicControl& control, QPainter& painter) {
  if (auto* image = dynamic_cast<TImage*>(&control)) image->Paint(painter);
}
