// Window layer: graphic controls painted with Qt.
#include "window/graphic_paint.h"

#include <QImage>
#include <QPainter>

#include "controls/image.h"
#include "window/peer_index.h"

namespace {

// A TImage's picture as the screen shows it, made when it is first painted
// after a change (pictures are set long before a window is shown, and often
// again), in the window system's own 32-bit format, so that painting it
// converts nothing.
class ScreenImage : public ControlPeer {
 public:
  explicit ScreenImage(TImage& image) : FIndexed(image, *this) {
    const TBitmap& bitmap = *image.Picture()->Graphic();
    FImage = QImage(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(), 3 * bitmap.Width(), QImage::Format_RGB888)
                 .convertToFormat(QImage::Format_RGB32);
  }
  const QImage& Image() const { return FImage; }

 private:
  PeerIndex<TImage, ScreenImage> FIndexed;
  QImage FImage;
};

void PaintImage(TImage& image, QPainter& painter) {
  image.HandleNeeded();
  if (const ScreenImage* shown = PeerIndex<TImage, ScreenImage>::Of(image))
    painter.drawImage(image.Left(), image.Top(), shown->Image());
}

}  // namespace

std::unique_ptr<ControlPeer> MakeScreenImage(TImage& image) { return std::make_unique<ScreenImage>(image); }

void PaintGraphic(TGraphicControl& control, QPainter& painter) {
  if (auto* image = dynamic_cast<TImage*>(&control)) PaintImage(*image, painter);
}
