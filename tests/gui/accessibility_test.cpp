// What assistive technology is told of the demo window: the pictures the
// form paints, as children of its window in paint order, with their texts,
// fonts, places and a click action that runs the same handler as the mouse.
#include <QAccessible>
#include <QDialog>
#include <QListWidget>
#include <QTest>

#include "demo_fixture.h"
#include "demo_layout.h"
#include <letrix/window/form_window.h>
#include <letrix/window/listbox_widget.h>

namespace {

using Accessibility = DemoWindowTest;

// Qt keeps one interface per object, so repeated calls give the same pointer and the tests can
// compare interfaces by address.
QAccessibleInterface* WindowInterface() { return QAccessible::queryAccessibleInterface(FormWidget(*Form1)); }

// The pictures come first, in paint order, which is their stored order.
QAccessibleInterface* PictureInterface(size_t index) { return WindowInterface()->child(static_cast<int>(index)); }

// Stored places count from the window's client area while accessible rectangles are in screen
// coordinates, so the corner is mapped and the size kept.
QRect OnScreen(const StoredChild& c) {
  return {FormWidget(*Form1)->mapToGlobal(QPoint(c.left, c.top)), QSize(c.width, c.height)};
}

// Processes what is already queued, no more.
void ProcessQueued() { QCoreApplication::processEvents(); }

TEST_F(Accessibility, TheWindowIsADialogNamedByItsCaption) {
  ShowActive();
  QAccessibleInterface* window = WindowInterface();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Dialog);
  EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Cliquez sur chacune des images"));
}

TEST_F(Accessibility, ItListsThePicturesInPaintOrderThenTheList) {
  ShowActive();
  // Both arrays run parallel to kStoredPictures: index 6, "[+] Help" at 27 pixels, belongs to
  // Letrix6. A change of the stored order must be made here as well.
  const std::array<const char*, 9> texts = {"qsdfghjkmwxcvbn", "r", "y", "n", "v", "e", "[+] Help", "'-", "Bonjour"};
  const std::array<int, 9> pixels = {64, 96, 96, 64, 160, 48, 27, 48, 27};
  QAccessibleInterface* window = WindowInterface();
  // Nine pictures and the list. Asserted before the loop, which uses the children without checking
  // them for null.
  ASSERT_EQ(window->childCount(), 10);
  for (size_t i = 0; i < kStoredPictures.size(); ++i) {
    const StoredChild& stored = kStoredPictures[i];
    QAccessibleInterface* picture = PictureInterface(i);
    EXPECT_EQ(picture->text(QAccessible::Name).toStdString(), texts[i]) << stored.name;
    EXPECT_EQ(picture->text(QAccessible::Description).toStdString(),
              std::string(stored.fontName) + ", " + std::to_string(pixels[i]) + " px")
        << stored.name;
    // An empty handler name means no click. Only Letrix1 at index 0 has none, so it alone is a
    // Graphic without an action interface.
    const bool clickable = *stored.onClick != '\0';
    EXPECT_EQ(picture->role(), clickable ? QAccessible::Button : QAccessible::Graphic) << stored.name;
    EXPECT_EQ(picture->actionInterface() != nullptr, clickable) << stored.name;
    EXPECT_EQ(picture->rect(), OnScreen(stored)) << stored.name;
    EXPECT_EQ(picture->parent(), window) << stored.name;
    EXPECT_EQ(window->indexOfChild(picture), static_cast<int>(i)) << stored.name;
  }
  QAccessibleInterface* list = window->child(9);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->object(), ListWidgetOf(*Form1->ListBox1));
  EXPECT_EQ(window->indexOfChild(list), 9);
  EXPECT_TRUE(list->state().invisible) << "the hidden list";
}

TEST_F(Accessibility, TheBannerIsOffscreenExactlyWhileOutsideTheClientArea) {
  ShowActive();
  // The banner is 959 wide and the client area 427. At -959 its right edge is at 0 and nothing
  // shows; at -958 one column does. At 426 its first column is the window's last, and at 427 it is
  // out.
  const std::vector<std::pair<int, bool>> cases = {{-1027, true}, {-959, true}, {-958, false},
                                                   {0, false},    {426, false}, {427, true}};
  for (const auto& [left, offscreen] : cases) {
    Form1->Letrix1->SetLeft(left);
    const QAccessible::State state = PictureInterface(0)->state();
    EXPECT_EQ(state.offscreen, offscreen) << "at " << left;
    // Being out of the window is not being hidden: the two states are told apart.
    EXPECT_FALSE(state.invisible) << "at " << left;
    EXPECT_EQ(PictureInterface(0)->rect().x(), FormWidget(*Form1)->mapToGlobal(QPoint(left, 0)).x()) << "at " << left;
  }
}

TEST_F(Accessibility, TheClickActionRunsTheHandlerOnceTheCallHasReturned) {
  ShowActive();
  // Index 6 is Letrix6, whose handler toggles the list: the first click shows it, the second hides
  // it.
  QAccessibleActionInterface* help = PictureInterface(6)->actionInterface();
  ASSERT_EQ(help->actionNames(), QStringList{QStringLiteral("click")});
  help->doAction(QStringLiteral("click"));
  EXPECT_FALSE(Form1->ListBox1->Visible()) << "not yet: the caller waits for the call";
  ProcessQueued();
  EXPECT_TRUE(Form1->ListBox1->Visible());
  help->doAction(QStringLiteral("click"));
  ProcessQueued();
  EXPECT_FALSE(Form1->ListBox1->Visible());

  // Index 8 is Letrix2, a sample: its handler opens a message naming its font, which the fixture
  // records in FBoxes.
  PictureInterface(8)->actionInterface()->doAction(QStringLiteral("click"));
  ProcessQueued();
  ASSERT_EQ(FBoxes.size(), 1u);
  EXPECT_EQ(NamedFont(FBoxes[0]), "Monotype Corsiva");
  PictureInterface(8)->actionInterface()->doAction(QStringLiteral("press"));
  ProcessQueued();
  EXPECT_EQ(FBoxes.size(), 1u) << "no other action";
}

TEST_F(Accessibility, AHiddenOrDisabledPictureTakesNoClick) {
  ShowActive();
  Form1->Letrix6->SetEnabled(false);
  EXPECT_TRUE(PictureInterface(6)->state().disabled);
  PictureInterface(6)->actionInterface()->doAction(QStringLiteral("click"));
  // The queue is emptied before the check; otherwise the list would still be hidden merely because
  // a queued click had not run.
  ProcessQueued();
  EXPECT_FALSE(Form1->ListBox1->Visible());
  // Enabled again before it is hidden, so the second half tests visibility alone.
  Form1->Letrix6->SetEnabled(true);
  Form1->Letrix6->SetVisible(false);
  EXPECT_TRUE(PictureInterface(6)->state().invisible);
  PictureInterface(6)->actionInterface()->doAction(QStringLiteral("click"));
  ProcessQueued();
  EXPECT_FALSE(Form1->ListBox1->Visible());
}

TEST_F(Accessibility, WhileAModalBoxIsOpenThePicturesTakeNoClick) {
  ShowActive();
  QDialog box(FormWidget(*Form1));
  // Modality is set and the box shown with show() rather than exec(), which would hold the test
  // until the box closed.
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  EXPECT_TRUE(PictureInterface(6)->state().disabled);
  PictureInterface(6)->actionInterface()->doAction(QStringLiteral("click"));
  ProcessQueued();
  EXPECT_FALSE(Form1->ListBox1->Visible());
  box.hide();
  EXPECT_FALSE(PictureInterface(6)->state().disabled);
}

TEST_F(Accessibility, APointFindsTheTopmostShownChild) {
  ShowActive();
  QAccessibleInterface* window = WindowInterface();
  const auto at = [](int x, int y) { return FormWidget(*Form1)->mapToGlobal(QPoint(x, y)); };
  // Letrix6 covers x 164 to 262 and y 128 to 163, Letrix4 x 88 to 187 and y 92 to 187, so both
  // contain (170, 140). Letrix6 is stored later, at index 6 against 2, and wins.
  const QPoint overlap = at(170, 140);  // Letrix6 over Letrix4
  EXPECT_EQ(window->childAt(overlap.x(), overlap.y()), PictureInterface(6));
  // Below every picture: the lowest, Letrix8, ends at 100 + 164 = 264. The list covers this point
  // too but counts only once shown.
  const QPoint low = at(100, 300);
  EXPECT_EQ(window->childAt(low.x(), low.y()), nullptr) << "the blue background";
  Form1->ListBox1->SetVisible(true);
  EXPECT_EQ(window->childAt(low.x(), low.y()), window->child(9)) << "the shown list";
}

TEST_F(Accessibility, AFreedPictureIsNoLongerListedAndItsInterfaceIsInvalid) {
  ShowActive();
  // Index 5 is Letrix9. The interface is fetched before the deletion and used after it, as a
  // client holding on to it would do.
  QAccessibleInterface* freed = PictureInterface(5);
  ASSERT_EQ(freed->text(QAccessible::Name), QStringLiteral("e"));
  delete Form1->Letrix9;
  Form1->Letrix9 = nullptr;
  EXPECT_FALSE(freed->isValid());
  EXPECT_TRUE(freed->text(QAccessible::Name).isEmpty());
  EXPECT_EQ(freed->actionInterface(), nullptr);
  EXPECT_EQ(WindowInterface()->childCount(), 9);
  EXPECT_EQ(WindowInterface()->indexOfChild(freed), -1);
  // The children behind the freed one move up a place, so Letrix6 goes from index 6 to 5.
  EXPECT_EQ(PictureInterface(5)->text(QAccessible::Name), QStringLiteral("[+] Help"));
}

}  // namespace
