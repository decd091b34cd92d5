// Window layer: graphic controls painted with Qt.
#include <letrix/window/graphic_paint.h>

#include <QImage>
#include <QPainter>

#include <letrix/controls/image.h>
#include <letrix/window/peer_index.h>
#include <letrix/window/window_classes.h>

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

}  // namespace

bool PaintImage(TImage& image, QPainter& painter) {
  image.HandleNeeded();
  const ScreenImage* shown = PeerIndex<TImage, ScreenImage>::Of(image);
  if (shown == nullptr) return false;
  painter.drawImage(image.Left(), image.Top(), shown->Image());
  return true;
}

std::unique_ptr<ControlPeer> MakeScreenImage(TImage& image) { return std::make_unique<ScreenImage>(image); }

bool PaintGraphic(TGraphicControl& control, QPainter& painter) { return PaintWithClassPainter(control, painter); }
