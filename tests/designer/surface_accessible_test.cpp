// The canvas as assistive technology sees it: a named canvas with a child
// for each thing it shows. Its events need an accessibility bus, which the
// end-to-end run over AT-SPI has.
#include <QAccessible>
#include <QTest>

#include "designer_fixture.h"

namespace {
// Asks the design surface for its accessible interface and checks the canvas and its children for
// name, role, screen place, parent, index and selection. The lookup goes through the children by
// accessible name and gives the first match, or null when none has that name. Places are written
// in the coordinates of the designed window and turned into screen coordinates before they are
// compared.
QAccessibleInterface* ChildNamed(QAccessibleInterface& canvas, const QString& name) {
  for (int i = 0; i < canvas.childCount(); ++i)
    if (canvas.child(i)->text(QAccessible::Name) == name) return canvas.child(i);
  return nullptr;
}

class SurfaceAccessibleTest : public DesignerTest {};
}  // namespace

TEST_F(SurfaceAccessibleTest, TheCanvasListsWhatItShowsWithNameRolePlaceAndSelection) {
  designer::DesignSurface& surface = Window().Surface();
  QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&surface);
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->role(), QAccessible::Canvas);
  EXPECT_EQ(canvas->text(QAccessible::Name), "The window Form1 being designed");
  ASSERT_EQ(canvas->childCount(), 11);
  EXPECT_EQ(canvas->child(0)->text(QAccessible::Name), "Letrix1 : TLetrix") << "in the canvas's order";

  const struct {
    const char* name;
    QAccessible::Role role;
    QRect place;
  } cases[] = {
      {"Letrix6 : TLetrix", QAccessible::Graphic, {164, 128, 99, 36}},
      {"ListBox1 : TListBox (hidden)", QAccessible::List, {0, 276, 427, 121}},
      {"Timer1 : TTimer", QAccessible::Graphic, {380, 20, 28, 28}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QAccessibleInterface* child = ChildNamed(*canvas, c.name);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->role(), c.role);
    // An accessible rectangle is in screen coordinates: OnCanvas takes the place from the designed
    // window to the surface, and mapToGlobal from there to the screen.
    EXPECT_EQ(child->rect(), QRect(surface.mapToGlobal(OnCanvas(c.place.topLeft())), c.place.size()));
    EXPECT_EQ(child->parent(), canvas);
    // The row is known by its address in the table. With 11 children Letrix6 is expected at 10 - 4
    // = 6, ListBox1 at 9 and Timer1 at 10, the last.
    EXPECT_EQ(canvas->indexOfChild(child), canvas->childCount() - 1 - (&c == &cases[0] ? 4 : &c == &cases[1] ? 1 : 0));
    EXPECT_TRUE(child->state().selectable);
    // Holds only because nothing in the table is selected until after the loop.
    EXPECT_FALSE(child->state().selected);
  }
  SelectLetrix6();
  EXPECT_TRUE(ChildNamed(*canvas, "Letrix6 : TLetrix")->state().selected);
  const QPoint onHelp = surface.mapToGlobal(OnCanvas(kOnLetrix6));
  // childAt also takes screen coordinates.
  EXPECT_EQ(canvas->childAt(onHelp.x(), onHelp.y())->text(QAccessible::Name), "Letrix6 : TLetrix");
}
