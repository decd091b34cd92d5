// The design surface: the window as it will look, selection by click with
// the topmost winning, and moving by drag.
#include <QTest>

#include "designer_fixture.h"

namespace {
// Sends mouse and key events to the design surface and checks what they did to the selection, the
// positions, the undo history and the pixels drawn. Points are given in the coordinates of the
// designed window, with (0, 0) at its top left. OnCanvas turns them into surface coordinates,
// which differ because the canvas has a margin and makes room for components lying outside the
// window. Many tests use Letrix6, which starts at (164, 128).
class SurfaceTest : public DesignerTest {};
}  // namespace

TEST_F(SurfaceTest, AClickSelectsTheTopmostThingUnderIt) {
  const struct {
    QPoint at;
    const char* expected;
  } cases[] = {
      {{250, 140}, "Letrix6"},                           // over Letrix8, and later in component order
      {{300, 200}, "Letrix8"}, {{100, 100}, "Letrix2"},  // over Letrix4
      {{140, 120}, "Letrix4"}, {{200, 350}, "Form1"},    // through the hidden ListBox1
      {{390, 25}, "Timer1"},                             // its design-time symbol
      {{5, 5}, "Form1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    ClickAt(c.at);
    EXPECT_EQ(Selected(), c.expected);
    // The inspector has to follow the selection too, so its Name field is read as well.
    EXPECT_EQ(Window().Inspector().Editor("Name")->findChild<QLineEdit*>()->text(), c.expected);
  }
}

TEST_F(SurfaceTest, TheSurfaceShowsTheWindowAsItWillLook) {
  // Without rendered pictures there would be no bitmap to compare the shot with.
  ASSERT_TRUE(Session().RenderAll());
  const QImage shot = ClientShot();
  EXPECT_EQ(shot.size(), QSize(427, 397));
  EXPECT_EQ(shot.pixelColor(5, 5), QColor(0, 0, 255));  // the form's clBlue
  // Pictures are painted in component order: Letrix6 over Letrix8.
  for (const QPoint at : {QPoint(240, 150), kOnLetrix6}) {
    const TBitmap& help = *Letrix("Letrix6").Picture()->Graphic();
    // The bitmap has its own origin, so the picture's place is taken off: (240, 150) in the window
    // is pixel (76, 22) of Letrix6.
    const TColor expected = help.Pixel(at.x() - 164, at.y() - 128);
    EXPECT_EQ(shot.pixelColor(at), QColor(GetRValue(expected), GetGValue(expected), GetBValue(expected)));
  }
}

TEST_F(SurfaceTest, DraggingMovesAPictureInOneUndoableStep) {
  designer::DesignSurface& surface = Window().Surface();
  QTest::mousePress(&surface, Qt::LeftButton, {}, OnCanvas(kOnLetrix6));
  QTest::mouseMove(&surface, OnCanvas({185, 145}));
  QTest::mouseMove(&surface, OnCanvas({200, 160}));
  // The drag is only a preview until the release, which is what makes it a single undo step
  // however many moves it had.
  EXPECT_EQ(Letrix("Letrix6").Left(), 164) << "nothing moves before the button is released";
  QTest::mouseRelease(&surface, Qt::LeftButton, {}, OnCanvas({200, 160}));

  // The whole drag goes 30 to the right and 25 down: 164 + 30 = 194 and 128 + 25 = 153.
  EXPECT_EQ(Letrix("Letrix6").Left(), 194);
  EXPECT_EQ(Letrix("Letrix6").Top(), 153);
  EXPECT_EQ(Line("Left").text(), "194");
  EXPECT_EQ(Session().History().Count(), 1);
  Action("Undo").trigger();
  EXPECT_EQ(Letrix("Letrix6").Left(), 164);
  EXPECT_EQ(Letrix("Letrix6").Top(), 128);
}

TEST_F(SurfaceTest, AClickWithoutMovingMovesNothing) {
  ClickAt(kOnLetrix6);
  EXPECT_EQ(Selected(), "Letrix6");
  // A press and release in one place must not record a move by zero, which would also mark the
  // document as modified.
  EXPECT_EQ(Session().History().Count(), 0);
  EXPECT_FALSE(Session().IsModified());
}

TEST_F(SurfaceTest, TheComponentListSelectsAsTheSurfaceDoes) {
  designer::ComponentList& list = Window().Components();
  // The components sit below the window's item in the tree, so the search has to be recursive.
  const QList<QTreeWidgetItem*> banner = list.findItems("Letrix1 : TLetrix", Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(banner.size(), 1);
  // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
  // list itself.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(banner.front()).center());
  EXPECT_EQ(Selected(), "Letrix1");
  EXPECT_EQ(Line("Left").text(), "-1027");

  SelectLetrix6();
  EXPECT_EQ(list.currentItem()->text(0), "Letrix6 : TLetrix");
  EXPECT_EQ(list.topLevelItem(0)->text(0), "Form1 : TForm1") << "the window under its stored class";
}

TEST_F(SurfaceTest, WhatLiesOffTheWindowIsSeenAndReachedOnTheCanvas) {
  // The banner starts 1,027 pixels left of the window and ends 68 before it.
  EXPECT_EQ(Window().Surface().FormOrigin(), QPoint(1027 + designer::kCanvasMargin, designer::kCanvasMargin));
  ClickAt({-500, 30});
  EXPECT_EQ(Selected(), "Letrix1");
  ASSERT_TRUE(Session().RenderAll());
  // Grabs the whole surface, since the banner lies outside the window's client area; points
  // therefore go through OnCanvas.
  const QImage canvas = Window().Surface().grab().toImage();
  const QColor onBanner = canvas.pixelColor(OnCanvas({-1020, 1}));
  const QColor inWindow = canvas.pixelColor(OnCanvas({5, 1}));
  EXPECT_EQ(inWindow, QColor(0, 0, 255));
  EXPECT_NE(onBanner, inWindow) << "off the window, under a veil";
  EXPECT_GT(onBanner.blue(), onBanner.red()) << "but the blue banner is seen";

  // Dragged into the window, it leaves the canvas as narrow as the window.
  ASSERT_TRUE(Session().MoveTo(Letrix("Letrix1"), 0, 0));
  EXPECT_EQ(Window().Surface().FormOrigin(), QPoint(designer::kCanvasMargin, designer::kCanvasMargin));
}

TEST_F(SurfaceTest, TheSelectionIsDrawnAroundThePictureNotOverIt) {
  SelectLetrix6();
  Type("Titre", "Aide");
  // Fetched after the title is typed, because a new title makes a new picture.
  const TBitmap& picture = *Letrix("Letrix6").Picture()->Graphic();
  const QImage shot = ClientShot();
  int differing = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const TColor c = picture.Pixel(x, y);
      // Each pixel that differs adds one, so a single covered pixel is enough to fail.
      differing += shot.pixelColor(164 + x, 128 + y) != QColor(GetRValue(c), GetGValue(c), GetBValue(c));
    }
  EXPECT_EQ(differing, 0) << "the frame and every pixel of the picture stay visible";
  int outline = 0;
  // Looks for the outline's orange in the column x = 162, two pixels left of the picture. One such
  // pixel is enough, so a broken line passes too.
  for (int y = 128; y < 128 + picture.Height(); ++y) outline += shot.pixelColor(164 - 2, y) == QColor(255, 128, 0);
  EXPECT_GT(outline, 0) << "the outline lies outside";
}

TEST_F(SurfaceTest, AHiddenAlignedListFollowsTheWindowsSize) {
  auto& list = dynamic_cast<TControl&>(Component("ListBox1"));
  ASSERT_FALSE(list.Visible());
  ASSERT_TRUE(Session().SetPropertyText(*Session().Root(), "ClientWidth", "300"));
  EXPECT_EQ(list.Width(), 300);
  ASSERT_TRUE(Session().SetPropertyText(*Session().Root(), "ClientHeight", "350"));
  // Aligned to the bottom, the list keeps its height and its top moves: with a height of 121 it
  // would be at 229.
  EXPECT_EQ(list.Top(), 350 - list.Height()) << "alBottom";
  EXPECT_EQ(Line("ClientWidth").text(), "300");
}

TEST_F(SurfaceTest, ArrowsMoveTheSelectionByAPixelAndWithShiftToTheGrid) {
  SelectLetrix6();  // at (164, 128)
  designer::DesignSurface& surface = Window().Surface();
  // The rows build on each other, each starting where the one before ended. Shift goes to the next
  // multiple of 8 in the key's direction, not to the nearest: 165 goes left to 160, and 160,
  // already on a line, goes on to 152.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int left, top;
  } presses[] = {
      {Qt::Key_Right, Qt::NoModifier, 165, 128},   {Qt::Key_Down, Qt::ShiftModifier, 165, 136},
      {Qt::Key_Left, Qt::ShiftModifier, 160, 136}, {Qt::Key_Left, Qt::ShiftModifier, 152, 136},
      {Qt::Key_Up, Qt::NoModifier, 152, 135},      {Qt::Key_Up, Qt::ShiftModifier, 152, 128},
  };
  for (const auto& p : presses) {
    QTest::keyClick(&surface, p.key, p.modifiers);
    EXPECT_EQ(Letrix("Letrix6").Left(), p.left) << p.key;
    EXPECT_EQ(Letrix("Letrix6").Top(), p.top) << p.key;
  }
  EXPECT_EQ(Session().History().Count(), 1) << "consecutive nudges of one selection are one step";
  QTest::keyClick(&surface, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(Letrix("Letrix6").Left(), 152) << "other modifiers are not a nudge";

  ClickAt({5, 5});  // the window itself does not move
  QTest::keyClick(&surface, Qt::Key_Right);
  // An arrow key with the window selected must add no step, or the undo below would take back that
  // one instead of the six nudges.
  EXPECT_EQ(Session().History().Count(), 1);
  Action("Undo").trigger();
  EXPECT_EQ(Letrix("Letrix6").Left(), 164);
  EXPECT_EQ(Letrix("Letrix6").Top(), 128);

  // At the end of the stored range (its right edge at 2^31 - 1) a nudge is
  // refused and said, and the place stays.
  ASSERT_TRUE(Session().MoveTo(Letrix("Letrix6"), 2147483647 - 99, 0));
  // The click at (5, 5) left the window selected, so the picture has to be selected again before
  // the key.
  Session().Select(&Component("Letrix6"));
  QTest::keyClick(&surface, Qt::Key_Right);
  EXPECT_EQ(Letrix("Letrix6").Left(), 2147483647 - 99);
  EXPECT_TRUE(Status().contains("not applied")) << Status().toStdString();
}

TEST_F(SurfaceTest, NudgesJoinOnlyTheNudgeBeforeOfTheSameSelectionSinceTheLastSave) {
  designer::DesignSurface& surface = Window().Surface();
  SelectLetrix6();
  QTest::keyClick(&surface, Qt::Key_Right);
  QTest::keyClick(&surface, Qt::Key_Right);
  // The save ends the joined step: the two nudges before it, 164 to 166, are one step and the
  // nudge after it is a second.
  ASSERT_TRUE(Window().SaveFile());
  QTest::keyClick(&surface, Qt::Key_Right);
  EXPECT_EQ(Session().History().Count(), 2) << "the saved state stays one undo away";
  Action("Undo").trigger();
  EXPECT_FALSE(Session().IsModified());
  // Only the nudge made after the save is gone, which is why the document counts as unmodified.
  EXPECT_EQ(Letrix("Letrix6").Left(), 166);

  // Takes the place of the undone step, so the history holds two steps again.
  QTest::keyClick(&surface, Qt::Key_Down);
  QTest::mouseClick(&surface, Qt::LeftButton, Qt::ControlModifier, OnCanvas({30, 66}));  // and Letrix2
  QTest::keyClick(&surface, Qt::Key_Down);
  QTest::keyClick(&surface, Qt::Key_Down);
  EXPECT_EQ(Session().History().Count(), 3) << "another selection, another step";
  Action("Undo").trigger();
  // The last two nudges moved both pictures as one step. Undoing it leaves Letrix6 with the single
  // nudge made before Letrix2 joined the selection, 128 + 1.
  EXPECT_EQ(Letrix("Letrix6").Top(), 129);
  EXPECT_EQ(Letrix("Letrix2").Top(), 64);
}

TEST_F(SurfaceTest, WithTheGridADragSnapsToItsNearestLine) {
  Action("&Snap to the grid").trigger();
  designer::DesignSurface& surface = Window().Surface();
  QTest::mousePress(&surface, Qt::LeftButton, {}, OnCanvas(kOnLetrix6));
  QTest::mouseMove(&surface, OnCanvas({185, 145}));
  QTest::mouseMove(&surface, OnCanvas({200, 160}));
  QTest::mouseRelease(&surface, Qt::LeftButton, {}, OnCanvas({200, 160}));
  // The lines are 8 apart: 194 lies between 192 and 200 and is nearer to 192, and 153 goes back to
  // 152. The same drag without the grid ends at (194, 153).
  EXPECT_EQ(Letrix("Letrix6").Left(), 192);  // 194 dropped
  EXPECT_EQ(Letrix("Letrix6").Top(), 152);   // 153
  Action("&Snap to the grid").trigger();
  EXPECT_FALSE(surface.SnapsToGrid());
}
