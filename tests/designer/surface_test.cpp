// The design surface: the window as it will look, selection by click with
// the topmost winning, and moving by drag.
#include <QTest>

#include "designer_fixture.h"

TEST_F(DesignerTest, AClickSelectsTheTopmostThingUnderIt) {
  const struct {
    QPoint at;
    const char* expected;
  } cases[] = {
      {{250, 140}, "Letrix6"},   // over Letrix8, and later in component order
      {{300, 200}, "Letrix8"},
      {{100, 100}, "Letrix2"},   // over Letrix4
      {{140, 120}, "Letrix4"},
      {{200, 350}, "ListBox1"},  // hidden, but nothing else is there
      {{390, 25}, "Timer1"},     // its design-time symbol
      {{5, 5}, "Form1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    ClickAt(c.at);
    EXPECT_EQ(Selected(), c.expected);
    EXPECT_EQ(Window().Inspector().Editor("Name")->findChild<QLineEdit*>()->text(), c.expected);
  }
}

TEST_F(DesignerTest, TheSurfaceShowsTheWindowAsItWillLook) {
  ASSERT_TRUE(Session().RenderAll());
  EXPECT_EQ(Window().Surface().size(), QSize(427, 397));
  const QImage shot = Window().Surface().grab().toImage();
  EXPECT_EQ(shot.pixelColor(5, 5), QColor(0, 0, 255));  // the form's clBlue
  // Pictures are painted in component order: Letrix6 over Letrix8.
  for (const QPoint at : {QPoint(240, 150), QPoint(170, 135)}) {
    const TBitmap& help = *Letrix("Letrix6").Picture()->Graphic();
    const TColor expected = help.Pixel(at.x() - 164, at.y() - 128);
    EXPECT_EQ(shot.pixelColor(at), QColor(GetRValue(expected), GetGValue(expected), GetBValue(expected)));
  }
}

TEST_F(DesignerTest, DraggingMovesAPictureInOneUndoableStep) {
  designer::DesignSurface& surface = Window().Surface();
  QTest::mousePress(&surface, Qt::LeftButton, {}, {170, 135});
  QTest::mouseMove(&surface, {185, 145});
  QTest::mouseMove(&surface, {200, 160});
  EXPECT_EQ(Letrix("Letrix6").Left(), 164) << "nothing moves before the button is released";
  QTest::mouseRelease(&surface, Qt::LeftButton, {}, {200, 160});

  EXPECT_EQ(Letrix("Letrix6").Left(), 194);
  EXPECT_EQ(Letrix("Letrix6").Top(), 153);
  EXPECT_EQ(Line("Left").text(), "194");
  EXPECT_EQ(Session().History().Count(), 1);
  Action("Undo").trigger();
  EXPECT_EQ(Letrix("Letrix6").Left(), 164);
  EXPECT_EQ(Letrix("Letrix6").Top(), 128);
}

TEST_F(DesignerTest, AClickWithoutMovingMovesNothing) {
  QTest::mouseClick(&Window().Surface(), Qt::LeftButton, {}, {170, 135});
  EXPECT_EQ(Selected(), "Letrix6");
  EXPECT_EQ(Session().History().Count(), 0);
  EXPECT_FALSE(Session().IsModified());
}

TEST_F(DesignerTest, TheComponentListSelectsWhatTheSurfaceCannotReach) {
  designer::ComponentList& list = Window().Components();
  const QList<QListWidgetItem*> banner = list.findItems("Letrix1 : TLetrix", Qt::MatchExactly);
  ASSERT_EQ(banner.size(), 1);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(banner.front()).center());
  EXPECT_EQ(Selected(), "Letrix1");  // the banner starts left of the window
  EXPECT_EQ(Line("Left").text(), "-1027");

  ClickAt({170, 135});
  EXPECT_EQ(list.currentItem()->text(), "Letrix6 : TLetrix");
  EXPECT_EQ(list.item(0)->text(), "Form1 : TForm1") << "the window under its stored class";
}

TEST_F(DesignerTest, TheSelectionIsDrawnAroundThePictureNotOverIt) {
  ClickAt({170, 135});
  Type("Titre", "Aide");
  const TBitmap& picture = *Letrix("Letrix6").Picture()->Graphic();
  const QImage shot = Window().Surface().grab().toImage();
  int differing = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const TColor c = picture.Pixel(x, y);
      differing += shot.pixelColor(164 + x, 128 + y) != QColor(GetRValue(c), GetGValue(c), GetBValue(c));
    }
  EXPECT_EQ(differing, 0) << "the frame and every pixel of the picture stay visible";
  int outline = 0;
  for (int y = 128; y < 128 + picture.Height(); ++y) outline += shot.pixelColor(164 - 2, y) == QColor(255, 128, 0);
  EXPECT_GT(outline, 0) << "the outline lies outside";
}
