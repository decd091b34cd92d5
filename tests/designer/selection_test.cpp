// Gestures on the canvas and actions on a selection of several components:
// what a drag may move, what a click may pick, and every action on the
// whole selection as one step.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <QDragEnterEvent>
#include <QMimeData>

#include "surface/component_palette.h"
#include "designer_fixture.h"

namespace {
// These points are in the window's own coordinates; OnCanvas turns them into positions on the
// surface when a gesture is sent.
const QPoint kOnLetrix2(30, 66);  // where no copy of it lies
const QPoint kOnLetrix3(30, 230);
const QPoint kOnLetrix9(400, 70);
const QPoint kLowerThird(200, 350);  // only the hidden, bottom-aligned ListBox1 is there

// The cast to a reference throws std::bad_cast for a component that is no control, which fails the
// test at once.
TControl& Control(TComponent& component) { return dynamic_cast<TControl&>(component); }
}  // namespace

// Sends mouse and key events straight to the design surface, with points given in the window's
// coordinates, and reads the result back from the session.
class SelectionTest : public DesignerTest {
 protected:
  // Moves through the midpoint before the end, so the surface sees a drag under way and not a
  // single jump. The modifiers go with the press and the release; the moves carry none.
  void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
    designer::DesignSurface& surface = Window().Surface();
    QTest::mousePress(&surface, Qt::LeftButton, modifiers, OnCanvas(from));
    QTest::mouseMove(&surface, OnCanvas((from + to) / 2));
    QTest::mouseMove(&surface, OnCanvas(to));
    QTest::mouseRelease(&surface, Qt::LeftButton, modifiers, OnCanvas(to));
  }
  void CtrlClick(QPoint at) {
    QTest::mouseClick(&Window().Surface(), Qt::LeftButton, Qt::ControlModifier, OnCanvas(at));
  }
  // In the session's order, where the current component comes first, so the tests check the order
  // as well as the members.
  std::vector<std::string> SelectionNames() {
    std::vector<std::string> names;
    for (const TComponent* c : Session().Selection()) names.push_back(c->Name());
    return names;
  }
  // Goes to the surface whichever widget has the focus, so canvas keys work here even after typing
  // in the inspector.
  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&Window().Surface(), static_cast<Qt::Key>(key), modifiers);
  }
};

TEST_F(SelectionTest, AHiddenControlIsClickedThroughAndAnAlignedOneIsNotDragged) {
  // Ends at (-100, 326): had the list box been picked and moved, its Left and Top would no longer
  // be 0 and 276.
  Drag(kLowerThird, kLowerThird - QPoint(300, 24));
  EXPECT_EQ(Selected(), "Form1") << "the hidden list box is not there to pick";
  EXPECT_EQ(Control(Component("ListBox1")).Left(), 0);
  EXPECT_EQ(Control(Component("ListBox1")).Top(), 276);
  EXPECT_EQ(Session().History().Count(), 0);

  // Shown, it is picked, but its window places it: neither a drag nor the keys move it.
  ASSERT_TRUE(Session().SetPropertyText(Component("ListBox1"), "Visible", "True"));
  Drag(kLowerThird, kLowerThird - QPoint(300, 24));
  EXPECT_EQ(Selected(), "ListBox1");
  // An arrow key would move a free control; the step count below shows that it left no step
  // either.
  Key(Qt::Key_Up);
  EXPECT_EQ(Control(Component("ListBox1")).Left(), 0);
  EXPECT_EQ(Control(Component("ListBox1")).Top(), 276);
  EXPECT_EQ(Session().History().Count(), 1) << "only the Visible step";

  // Still reached from the component list when hidden.
  ASSERT_TRUE(Session().SetPropertyText(Component("ListBox1"), "Visible", "False"));
  Session().Select(&Component("ListBox1"));
  EXPECT_EQ(Selected(), "ListBox1");
}

TEST_F(SelectionTest, AClickOnAnotherSelectedPictureMakesItCurrentAndKeepsTheOthers) {
  SelectLetrix6();
  CtrlClick(kOnLetrix2);
  CtrlClick(kOnLetrix3);
  ASSERT_EQ(SelectionNames(), (std::vector<std::string>{"Letrix6", "Letrix2", "Letrix3"}));
  ClickAt(kOnLetrix3);
  // The one clicked goes to the front and the others keep their order behind it: 6, 2, 3 becomes
  // 3, 6, 2.
  EXPECT_EQ(SelectionNames(), (std::vector<std::string>{"Letrix3", "Letrix6", "Letrix2"}));
  EXPECT_EQ(Line("Titre").text(), "r") << "the inspector shows the current one";
  ClickAt(kOnLetrix9);
  EXPECT_EQ(SelectionNames(), std::vector<std::string>{"Letrix9"}) << "outside the selection, a click starts anew";
}

TEST_F(SelectionTest, RemoveCutCopyAndPasteTakeTheWholeSelectionInOneStep) {
  SelectLetrix6();
  CtrlClick(kOnLetrix2);
  Key(Qt::Key_C, Qt::ControlModifier);
  // Both objects go on the clipboard as text, one after the other.
  const QString copied = QApplication::clipboard()->text();
  EXPECT_TRUE(copied.contains("object Letrix6: TLetrix") && copied.contains("object Letrix2: TLetrix"));

  Key(Qt::Key_V, Qt::ControlModifier);
  // The window has Letrix1 to Letrix9, so 10 and 11 are the next free names; the pasted pair
  // becomes the selection.
  EXPECT_EQ(SelectionNames(), (std::vector<std::string>{"Letrix10", "Letrix11"}));
  EXPECT_EQ(Letrix("Letrix10").Left(), 164 + 8) << "beside the originals";
  EXPECT_EQ(Letrix("Letrix11").Left(), 28 + 8);
  Key(Qt::Key_V, Qt::ControlModifier);
  // Counted from the originals at 164, not from the first paste: 8 for the first, 16 for the
  // second.
  EXPECT_EQ(Letrix("Letrix12").Left(), 164 + 16) << "a second paste a step further";
  EXPECT_EQ(Session().History().Count(), 2);

  // Acts on the second paste, Letrix12 and Letrix13, which is still selected.
  Key(Qt::Key_Delete);
  EXPECT_EQ(Session().Root()->FindComponent("Letrix12"), nullptr);
  EXPECT_EQ(Session().Root()->FindComponent("Letrix13"), nullptr);
  // 11 at the start, 4 pasted and 2 deleted leave 13; the single undo below returns both, for 15.
  EXPECT_EQ(Session().Root()->Components().size(), 13u);
  EXPECT_EQ(Session().History().Count(), 3);
  Action("Undo").trigger();
  EXPECT_EQ(Session().Root()->Components().size(), 15u) << "both back in one step";
  EXPECT_EQ(SelectionNames(), (std::vector<std::string>{"Letrix12", "Letrix13"})) << "and selected as they were";

  SelectLetrix6();
  CtrlClick(kOnLetrix2);
  Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Session().Root()->FindComponent("Letrix6"), nullptr);
  EXPECT_EQ(Session().Root()->FindComponent("Letrix2"), nullptr);
  Key(Qt::Key_V, Qt::ControlModifier);
  // With the originals cut, the paste takes back their names and is not shifted by 8.
  EXPECT_EQ(Letrix("Letrix6").Left(), 164) << "the originals are gone: back in their places";
  EXPECT_EQ(Letrix("Letrix2").Left(), 28);
}

TEST_F(SelectionTest, ABandSelectsWhatItTouchesAndSelectAllTakesEverything) {
  // The band only has to touch a picture, not enclose it. The order is the canvas's and not that
  // of the drag, so Letrix3 comes before Letrix2 although the band starts at the top.
  Drag({2, 62}, {60, 240});
  EXPECT_EQ(SelectionNames(), (std::vector<std::string>{"Letrix3", "Letrix2"})) << "in the canvas's order";
  EXPECT_EQ(Session().History().Count(), 0);
  // With Ctrl the touched components are added behind those already selected, the timer's symbol
  // among them.
  Drag({330, 10}, {426, 70}, Qt::ControlModifier);
  EXPECT_EQ(SelectionNames(), (std::vector<std::string>{"Letrix3", "Letrix2", "Letrix9", "Timer1"}))
      << "Ctrl adds to it";
  Drag({5, 5}, {20, 20});
  EXPECT_EQ(SelectionNames(), std::vector<std::string>{"Form1"}) << "an empty band selects the window";

  Key(Qt::Key_A, Qt::ControlModifier);
  // The 9 pictures, the timer and the list box, which is hidden here and so cannot be picked by a
  // click.
  EXPECT_EQ(Session().Selection().size(), 11u);
  EXPECT_EQ(Selected(), "Letrix1");
}

TEST_F(SelectionTest, AHandleResizesAControlAndLeavesAPictureWhereItIs) {
  // Align comes first: while the window places the list box, its size is not its own. It then
  // covers (0, 276) to (199, 375).
  for (const auto& [name, text] :
       {std::pair{"Align", "alNone"}, {"Visible", "True"}, {"Width", "200"}, {"Height", "100"}})
    ASSERT_TRUE(Session().SetPropertyText(Component("ListBox1"), name, text));
  // The set-up above made steps of its own, so the checks count from here.
  const int steps = Session().History().Count();
  ClickAt({100, 300});
  ASSERT_EQ(Selected(), "ListBox1");
  // The bottom-right handle lies just outside the corner (199, 375).
  Drag({202, 378}, {222, 368});
  TControl& list = Control(Component("ListBox1"));
  EXPECT_EQ(list.Width(), 220);
  EXPECT_EQ(list.Height(), 90);
  EXPECT_EQ(list.Left(), 0);
  EXPECT_EQ(Session().History().Count(), steps + 1);
  // The top-left handle lies 3 outside the corner (0, 276). Moved 10 each way, it puts Left at 10
  // and takes 10 off both sizes, 220 to 210 and 90 to 80, so the bottom-right corner stays.
  Drag({-3, 273}, {7, 283});
  EXPECT_EQ(list.Left(), 10) << "the top-left handle moves that corner only";
  EXPECT_EQ(list.Width(), 210);
  EXPECT_EQ(list.Height(), 80);

  // Letrix9's bottom-right handle, over nothing else.
  ClickAt(kOnLetrix9);
  Drag({422, 118}, {380, 90});
  EXPECT_EQ(Letrix("Letrix9").Left(), 340) << "a picture's size is its rendering's; its handle is no grip";
  EXPECT_EQ(Letrix("Letrix9").Width(), 80);
  // The two resizes of the list box; the drag on the picture's handle added no step.
  EXPECT_EQ(Session().History().Count(), steps + 2);
}

TEST_F(SelectionTest, BringToFrontAndSendToBackChangeWhatAClickPicks) {
  const QPoint overlap(250, 140);  // Letrix6 over Letrix8
  ClickAt(overlap);
  ASSERT_EQ(Selected(), "Letrix6");
  Action("Send to back").trigger();
  ClickAt(overlap);
  EXPECT_EQ(Selected(), "Letrix8");
  // Components are kept from back to front: the first is the lowest, and the last is the one a
  // click picks where several overlap.
  EXPECT_EQ(Session().Root()->Components().front()->Name(), "Letrix6");
  // Acts on Letrix8, selected by the click just before, and not on Letrix6.
  Action("Bring to front").trigger();
  ClickAt(overlap);
  EXPECT_EQ(Selected(), "Letrix8") << "now above Letrix6";
  EXPECT_EQ(Session().Root()->Components().back()->Name(), "Letrix8");
  Action("Undo").trigger();
  Action("Undo").trigger();
  ClickAt(overlap);
  EXPECT_EQ(Selected(), "Letrix6");
  // With both steps undone the document is back at its saved state, so it no longer counts as
  // changed.
  EXPECT_FALSE(Session().IsModified());
}

TEST_F(SelectionTest, TheInspectorEditsWhatTheSelectedShareAndMarksWhereTheyDiffer) {
  designer::PropertyInspector& inspector = Window().Inspector();
  SelectLetrix6();
  CtrlClick(kOnLetrix2);
  // A null editor means that the inspector has no row for the property.
  EXPECT_EQ(inspector.Editor("Name"), nullptr) << "a name is each one's own";
  EXPECT_TRUE(inspector.IsMixed("Left"));
  EXPECT_TRUE(inspector.IsMixed("Titre"));
  EXPECT_FALSE(inspector.IsMixed("Font.Height")) << "both -27";

  // One entry sets both pictures and makes one step, so each undo below returns both of them
  // together.
  Type("DecalHor", "5");
  EXPECT_EQ(Letrix("Letrix6").DecalHor(), 5);
  EXPECT_EQ(Letrix("Letrix2").DecalHor(), 5);
  EXPECT_EQ(Session().History().Count(), 1);
  Type("Left", "40");
  EXPECT_EQ(Letrix("Letrix6").Left(), 40);
  EXPECT_EQ(Letrix("Letrix2").Left(), 40);
  EXPECT_FALSE(inspector.IsMixed("Left"));
  Action("Undo").trigger();
  Action("Undo").trigger();
  // The undos run backwards: Left first, which gives each picture its own value again, then
  // DecalHor.
  EXPECT_EQ(Letrix("Letrix6").DecalHor(), 2);
  EXPECT_EQ(Letrix("Letrix2").Left(), 28);
  EXPECT_EQ(Session().Selection().size(), 2u);

  // With a list box only what both classes have.
  ASSERT_TRUE(Session().SetPropertyText(Component("ListBox1"), "Visible", "True"));
  Session().Select(&Component("Letrix6"));
  QTest::mouseClick(&Window().Surface(), Qt::LeftButton, Qt::ControlModifier, OnCanvas(kLowerThird));
  ASSERT_EQ(SelectionNames(), (std::vector<std::string>{"Letrix6", "ListBox1"}));
  EXPECT_NE(inspector.Editor("Left"), nullptr);
  // Titre belongs to the picture alone and IntegralHeight to the list box alone, so neither gets a
  // row.
  EXPECT_EQ(inspector.Editor("Titre"), nullptr);
  EXPECT_EQ(inspector.Editor("IntegralHeight"), nullptr);
}

TEST_F(SelectionTest, ThePaletteOffersWhatCanBeMadeAndPlacesItWhereClickedOrDropped) {
  auto* palette = Window().findChild<designer::ComponentPalette*>();
  ASSERT_NE(palette, nullptr);
  QStringList offered;
  for (int i = 0; i < palette->count(); ++i) offered << palette->item(i)->text();
  for (const char* cls : {"TLetrix", "TListBox", "TTimer"}) EXPECT_TRUE(offered.contains(cls)) << cls;
  EXPECT_FALSE(offered.contains("TForm")) << "a window is not placed on a window";

  const QList<QListWidgetItem*> list = palette->findItems("TListBox", Qt::MatchExactly);
  ASSERT_EQ(list.size(), 1);
  // An item view takes its mouse events on the viewport, and visualItemRect is given in the
  // viewport's coordinates.
  QTest::mouseClick(palette->viewport(), Qt::LeftButton, {}, palette->visualItemRect(list.front()).center());
  // The click on the palette arms it; this one places the new list box with its corner at the
  // point clicked.
  ClickAt({60, 300});
  ASSERT_EQ(Selected(), "ListBox2") << "ListBox1 is taken";
  EXPECT_EQ(Control(Component("ListBox2")).Left(), 60);
  EXPECT_EQ(Control(Component("ListBox2")).Top(), 300);
  EXPECT_EQ(Control(Component("ListBox2")).Parent(), Session().Root());
  ClickAt(kOnLetrix6);
  EXPECT_EQ(Selected(), "Letrix6") << "armed for one click only";
  QTest::mouseClick(palette->viewport(), Qt::LeftButton, {}, palette->visualItemRect(list.front()).center());
  QTest::keyClick(&Window().Surface(), Qt::Key_Escape);
  // The same point as before, now covered by ListBox2. Still armed, the palette would have made a
  // ListBox3 there.
  ClickAt({60, 300});
  EXPECT_EQ(Selected(), "ListBox2") << "Escape gave it up";

  QMimeData data;
  // A drag from the palette carries the class name under this type, and the surface makes a
  // component of that class where it is dropped.
  data.setData(designer::kClassMime, "TTimer");
  designer::DesignSurface& surface = Window().Surface();
  QDragEnterEvent enter(OnCanvas({200, 30}), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(&surface, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(OnCanvas({200, 30})), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(&surface, &drop);
  ASSERT_EQ(Selected(), "Timer2");
  // A timer is no control and has no Left() to call, so its place on the canvas is read as a
  // property, with 0 if it is absent.
  EXPECT_EQ(designer::IntegerProperty(Component("Timer2"), "Left", 0), 200);
  EXPECT_EQ(designer::IntegerProperty(Component("Timer2"), "Top", 0), 30);
  // The placed list box and the dropped timer; the click after Escape added nothing.
  EXPECT_EQ(Session().History().Count(), 2);
  Action("Undo").trigger();
  EXPECT_EQ(Session().Root()->FindComponent("Timer2"), nullptr);
}
