// On a screen of twice the density, the canvas at 100 % shows each pixel of
// a picture as one pixel of the screen. Run by designer_high_density, with
// Qt scaling by 2; elsewhere skipped.
#include <QAction>
#include <QStatusBar>

#include "designer_fixture.h"

namespace {
class HighDensityTest : public DesignerTest {};
}  // namespace

TEST_F(HighDensityTest, AtOneHundredPercentAPictureIsShownPixelForPixel) {
  designer::DesignSurface& surface = Window().Surface();
  const double ratio = surface.devicePixelRatioF();
  if (ratio != 2) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2 (ctest -R designer_high_density)";
  ASSERT_TRUE(Session().RenderAll());
  ASSERT_TRUE(surface.ShowsActualPixels());
  const TBitmap& picture = *Letrix("Letrix6").Picture()->Graphic();
  const QImage shot = surface.grab().toImage();
  const QPoint client = (surface.ToWidget({0, 0}) * ratio).toPoint();
  int differing = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const TColor c = picture.Pixel(x, y);
      differing +=
          shot.pixelColor(client + QPoint(164 + x, 128 + y)) != QColor(GetRValue(c), GetGValue(c), GetBValue(c));
    }
  EXPECT_EQ(differing, 0);
  ClickAt(kOnLetrix6);  // in the window's pixels, whatever the density
  EXPECT_EQ(Selected(), "Letrix6");

  const QSize actual = surface.size();
  Action("&Actual pixels (100 %)").trigger();
  // A canvas of an odd size took half a pixel more at 100 %.
  EXPECT_NEAR(surface.width(), actual.width() * 2, 1) << "the screen's own scale";
  EXPECT_NEAR(surface.height(), actual.height() * 2, 1);
}

// A 1280x1024 screen at scale factor 2 is 640x512 to the window: all of it,
// the inspector and the status bar included, must be reachable there.
TEST_F(HighDensityTest, TheWindowFitsA1280By1024Screen) {
  const double ratio = Window().devicePixelRatioF();
  if (ratio != 2) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2 (ctest -R designer_high_density)";
  const QSize screen = QSize(1280, 1024) / ratio;
  const QSize smallest = Window().minimumSizeHint().expandedTo(Window().minimumSize());
  EXPECT_LE(smallest.width(), screen.width());
  EXPECT_LE(smallest.height(), screen.height());
  Window().resize(screen);
  EXPECT_EQ(Window().size(), screen);
  for (QWidget* part : {static_cast<QWidget*>(&Window().Inspector()), static_cast<QWidget*>(Window().statusBar())}) {
    const QRect shown(part->mapTo(&Window(), QPoint(0, 0)), part->size());
    EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(shown)) << part->metaObject()->className();
  }
}
