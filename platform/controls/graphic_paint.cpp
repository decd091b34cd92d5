// Window layer: graphic controls painted with Qt.
#include "controls/graphic_paint.h"

#include <QImage>
#include <QPainter>

#include "controls/image.h"

namespace {

// A TImage's picture as the screen shows it, in the window system's own
// 32-bit format, so that painting it converts nothing.
class ScreenImage : public ControlPeer {
 public:
  explicit ScreenImage(const TBitmap& bitmap)
      : FImage(QImage(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(), 3 * bitmap.Width(), QImage::Format_RGB888)
                   .convertToFormat(QImage::Format_RGB32)) {}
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
