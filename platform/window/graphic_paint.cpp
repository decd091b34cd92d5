// Window layer: graphic controls painted with Qt.
#include <letrix/window/graphic_paint.h>

#include <QImage>
#include <QPainter>

#include <letrix/controls/control.h>
#include <letrix/controls/image.h>
#include <letrix/window/peer_index.h>
#include <letrix/window/window_classes.h>

namespace {

// A TImage's picture as the screen shows it, in the window system's own
// 32-bit format, so that painting it converts nothing. Made once after each
// change of the picture (pictures are set long before a window is shown,
// and often again), when first painted or when its window has just been
// shown (PrepareScreenImages), whichever comes first.
class ScreenImage : public ControlPeer {
 public:
  explicit ScreenImage(TImage& image) : FIndexed(image, *this), FImage(image) {}
  const QImage& Image() {
    if (FScreen.isNull()) {
      const TBitmap& bitmap = *FImage.Picture()->Graphic();
      FScreen = QImage(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(), 3 * bitmap.Width(), QImage::Format_RGB888)
                    .convertToFormat(QImage::Format_RGB32);
    }
    return FScreen;
  }

 private:
  PeerIndex<TImage, ScreenImage> FIndexed;
  TImage& FImage;
  QImage FScreen;
};

}  // namespace

bool PaintImage(TImage& image, QPainter& painter) {
  image.HandleNeeded();
  ScreenImage* shown = PeerIndex<TImage, ScreenImage>::Of(image);
  if (shown == nullptr) return false;
  painter.drawImage(image.Left(), image.Top(), shown->Image());
  return true;
}

std::unique_ptr<ControlPeer> MakeScreenImage(TImage& image) { return std::make_unique<ScreenImage>(image); }

void PrepareScreenImages(const TWinControl& parent) {
  for (TControl* c : parent.Controls()) {
    if (auto* image = dynamic_cast<TImage*>(c)) {
      if (ScreenImage* shown = PeerIndex<TImage, ScreenImage>::Of(*image)) shown->Image();
    } else if (auto* window = dynamic_cast<TWinControl*>(c)) {
      PrepareScreenImages(*window);
    }
  }
}

bool PaintGraphic(TGraphicControl& control, QPainter& painter) { return PaintWithClassPainter(control, painter); }
