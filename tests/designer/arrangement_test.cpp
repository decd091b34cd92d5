// Several pictures selected at once: lined up and spread after the first
// one picked, dragged and nudged together, each time as one step.
#include <QTest>

#include "surface/arrangement.h"
#include "designer_fixture.h"

namespace {
using designer::Arrangement;
using designer::Box;

// Both points are in the form's client coordinates, so they go through OnCanvas or ClickAt before
// they reach the surface. 300, 250 lies in Letrix8, which spans 236 to 414 across and 100 to 264
// down.
const QPoint kOnLetrix8(300, 250);  // (236, 100) 178 × 164
const QPoint kOnLetrix3(20, 160);   // (16, 152) 100 × 100

class ArrangementTest : public DesignerTest {};
}  // namespace

// The first box sets the line for the six line-up cases. Its right edge is 10 + 20 = 30, so under
// Rights the second box, 10 wide, goes to 20 and the third, 40 wide, to -10.
TEST(Arranged, LinesUpAfterTheFirstAndSpreadsBetweenTheOutermost) {
  const std::vector<Box> boxes{{10, 10, 20, 10}, {50, 40, 10, 30}, {100, 0, 40, 10}};
  const struct {
    Arrangement how;
    std::vector<QPoint> places;
  } cases[] = {
      {Arrangement::Lefts, {{10, 10}, {10, 40}, {10, 0}}},
      {Arrangement::Rights, {{10, 10}, {20, 40}, {-10, 0}}},
      {Arrangement::Centres, {{10, 10}, {15, 40}, {0, 0}}},
      {Arrangement::Tops, {{10, 10}, {50, 10}, {100, 10}}},
      {Arrangement::Bottoms, {{10, 10}, {50, -10}, {100, 10}}},
      {Arrangement::Middles, {{10, 10}, {50, 0}, {100, 10}}},
      // From 10 to 140 with 70 pixels of boxes: two gaps of 30.
      {Arrangement::SpreadAcross, {{10, 10}, {60, 40}, {100, 0}}},
      // Down from 0 to 70 with 50 of boxes, in the order of their tops.
      {Arrangement::SpreadDown, {{10, 20}, {50, 40}, {100, 0}}},
  };
  // Places come back in the order the boxes were given, not in the order they were spread:
  // SpreadDown puts the third box on top, yet its place is still the third.
  for (const auto& c : cases) EXPECT_EQ(designer::Arranged(boxes, c.how), c.places) << static_cast<int>(c.how);

  // Uneven room: the remainder goes to the first gaps and the last box stays.
  const std::vector<Box> uneven{{0, 0, 10, 10}, {12, 0, 10, 10}, {21, 0, 10, 10}};
  // The boxes take 30 of the 31 pixels from 0 to 31, which leaves 1 for two gaps. The first gap
  // gets it, so the middle box goes to 11.
  EXPECT_EQ(designer::Arranged(uneven, Arrangement::SpreadAcross), (std::vector<QPoint>{{0, 0}, {11, 0}, {21, 0}}));
  // At the end of the stored range the places stay in it.
  const std::vector<Box> far{{2147483647, 0, 10, 10}, {0, 0, 1, 10}};
  // The shared right edge would be 2147483657 and the second box's left 2147483656, both beyond an
  // int, so the place is held at the largest value.
  EXPECT_EQ(designer::Arranged(far, Arrangement::Rights)[1].x(), 2147483647);
  // Too few to spread: nothing moves.
  EXPECT_EQ(designer::Arranged({{5, 6, 1, 1}, {7, 8, 1, 1}}, Arrangement::SpreadDown),
            (std::vector<QPoint>{{5, 6}, {7, 8}}));
}

TEST_F(ArrangementTest, CtrlClickGathersASelectionThatLinesUpInOneStep) {
  SelectLetrix6();
  // A single picture has nothing to line up with.
  EXPECT_FALSE(Action("&Left edges").isEnabled());
  QTest::mouseClick(&Window().Surface(), Qt::LeftButton, Qt::ControlModifier, OnCanvas(kOnLetrix8));
  QTest::mouseClick(&Window().Surface(), Qt::LeftButton, Qt::ControlModifier, OnCanvas(kOnLetrix3));
  ASSERT_EQ(Session().Selection().size(), 3u);
  EXPECT_EQ(Selected(), "Letrix6") << "the first picked is the one the others follow";
  EXPECT_TRUE(Action("Spread &across").isEnabled());

  Action("&Left edges").trigger();
  EXPECT_EQ(Letrix("Letrix8").Left(), 164);
  EXPECT_EQ(Letrix("Letrix3").Left(), 164);
  EXPECT_EQ(Letrix("Letrix8").Top(), 100) << "only the edge lines up";
  // Both moves share one entry, which is why a single Undo brings back 236 and 16.
  EXPECT_EQ(Session().History().Count(), 1);
  EXPECT_EQ(Session().History().Text(0), "Line up: Left edges");
  Action("Undo").trigger();
  EXPECT_EQ(Letrix("Letrix8").Left(), 236);
  EXPECT_EQ(Letrix("Letrix3").Left(), 16);

  // The undo has put Letrix3 back at 16, so the same point hits it again.
  QTest::mouseClick(&Window().Surface(), Qt::LeftButton, Qt::ControlModifier, OnCanvas(kOnLetrix3));
  EXPECT_EQ(Session().Selection().size(), 2u) << "a second Ctrl+click takes it out";
  ClickAt(kOnLetrix8);
  EXPECT_EQ(Session().Selection().size(), 2u) << "a plain click inside the selection keeps it, for a drag";
  // At 5, 5 the click meets the bare window, which replaces the two pictures as the selection.
  ClickAt({5, 5});
  EXPECT_EQ(Session().Selection().size(), 1u);
}

TEST_F(ArrangementTest, TheWholeSelectionIsDraggedAndNudgedTogether) {
  SelectLetrix6();
  QTest::mouseClick(&Window().Surface(), Qt::LeftButton, Qt::ControlModifier, OnCanvas(kOnLetrix3));
  designer::DesignSurface& surface = Window().Surface();
  QTest::mousePress(&surface, Qt::LeftButton, {}, OnCanvas(kOnLetrix3));
  QTest::mouseMove(&surface, OnCanvas(kOnLetrix3 + QPoint(10, 5)));
  QTest::mouseMove(&surface, OnCanvas(kOnLetrix3 + QPoint(20, 10)));
  QTest::mouseRelease(&surface, Qt::LeftButton, {}, OnCanvas(kOnLetrix3 + QPoint(20, 10)));
  // The offset is measured from the press, not added up move by move: 164 + 20 = 184, where
  // summing both moves would give 194.
  EXPECT_EQ(Letrix("Letrix6").Left(), 184);
  EXPECT_EQ(Letrix("Letrix3").Left(), 36);
  EXPECT_EQ(Letrix("Letrix3").Top(), 162);
  QTest::keyClick(&surface, Qt::Key_Left);
  EXPECT_EQ(Letrix("Letrix6").Left(), 183);
  EXPECT_EQ(Letrix("Letrix3").Left(), 35);
  // Entry 0 is the drag with both its mouse moves, and entry 1 the nudge by one pixel.
  EXPECT_EQ(Session().History().Count(), 2);
  EXPECT_EQ(Session().History().Text(1), "Move Letrix3, Letrix6") << "the one pressed on became current";
}
