// Scaling: the window is laid out as stored when "0" in its font is 13
// pixels high, and grows with the text otherwise; pictures keep their size.
#include "demo_fixture.h"
#include "demo_layout.h"
#include <letrix/forms/screen.h>
#include <letrix/forms/screen_metrics.h>
#include <letrix/window/application.h>

namespace {

using Scaling = DemoWindowTest;

// Checks the form under the real screen metrics, then builds it again under made-up ones and
// compares the result with the stored layout. A replaced text height changes the rectangles by its
// ratio to 13, while a replaced pixels per inch changes the font's height. Pictures are checked
// both by their bitmap's size and by the pixels on screen.
TEST_F(Scaling, TheWindowFontMeasures13SoNothingIsScaled) {
  EXPECT_EQ(Screen.PixelsPerInch(), 96);
  EXPECT_EQ(MeasureTextHeight(*Form1->Font()), 13);
  EXPECT_EQ(Form1->Font()->Height(), -11);
  EXPECT_EQ(Form1->ClientWidth(), kClientWidth);
  EXPECT_EQ(Form1->ClientHeight(), kClientHeight);
}

class ScaledScreen : public DemoWindowTest {
 protected:
  // The order matters: the old form goes first, and the metrics must be in place while CreateForm
  // lays out the new one. They are reset straight afterwards, so they do not reach later tests;
  // the form keeps the layout it was given.
  void Rebuild(ScreenMetrics metrics) {
    Application.DestroyComponents();
    SetScreenMetrics(std::move(metrics));
    Application.CreateForm(Form1);
    SetScreenMetrics({});
  }
};

TEST_F(ScaledScreen, A16PixelZeroGrowsEveryRectangleBy16Over13) {
  Rebuild({96, [](const TFont&) { return 16; }});
  // 427 x 16 / 13 = 525.5 and 397 x 16 / 13 = 488.6, rounded to the nearest.
  EXPECT_EQ(Form1->ClientWidth(), 526);
  EXPECT_EQ(Form1->ClientHeight(), 489);
  // Edges are scaled, not widths and heights, so a size is the difference of two rounded edges.
  // The list box runs from 276 to 397, which become 340 and 489, a height of 149.
  const auto scale = [](int v) { return MulDiv(v, 16, 13); };
  for (const StoredChild& s : kStoredPictures) {
    const TLetrix* picture = Picture(s.name);
    const TRect r = picture->BoundsRect();
    EXPECT_EQ((std::array{r.Left, r.Top, r.Right, r.Bottom}),
              (std::array{scale(s.left), scale(s.top), scale(s.left + s.width), scale(s.top + s.height)}))
        << s.name;
    EXPECT_EQ(picture->Picture()->Graphic()->Width(), s.width) << s.name;
    EXPECT_EQ(picture->Picture()->Graphic()->Height(), s.height) << s.name;
  }
  const TListBox* list = Form1->ListBox1;
  EXPECT_EQ((std::array{list->Left(), list->Top(), list->Width(), list->Height()}), (std::array{0, 340, 526, 149}));
}

TEST_F(ScaledScreen, AGrownPictureShowsItsPictureAtItsOwnSizeFromTheTopLeft) {
  Rebuild({96, [](const TFont&) { return 16; }});
  ShowActive();
  const QImage shot = Grab();
  const TLetrix* sample = Picture("Letrix8");  // nothing lies over its bottom-right part
  const TBitmap& bitmap = *sample->Picture()->Graphic();
  const TColor corner = bitmap.Pixel(bitmap.Width() - 1, bitmap.Height() - 1);
  EXPECT_EQ(shot.pixel(sample->Left() + bitmap.Width() - 1, sample->Top() + bitmap.Height() - 1) & 0xFFFFFF,
            qRgb(GetRValue(corner), GetGValue(corner), GetBValue(corner)) & 0xFFFFFF);
  // Just beyond the bitmap's corner the form's blue shows, so the bitmap is not stretched to the
  // grown control.
  EXPECT_EQ(shot.pixel(sample->Left() + bitmap.Width() + 2, sample->Top() + bitmap.Height() + 2) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(ScaledScreen, AnotherPixelsPerInchKeepsTheFontsPointSize) {
  // The text height stays at 13, so the client width keeps its stored value and only the font
  // changes.
  Rebuild({120, [](const TFont&) { return 13; }});
  EXPECT_EQ(Form1->Font()->Height(), -14);  // -11 x 120 / 96 = -13.75
  EXPECT_EQ(Form1->ClientWidth(), kClientWidth);
}

}  // namespace
