// The inspector's rows: the class's own properties first, stored values in
// bold, the filter, reset to the default from a row's menu, and the canvas's
// context menu.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include "designer_fixture.h"

namespace {
// Matches by prefix because the label ends with the default itself, as in "Reset to the default
// (2)". Null when the menu has no such action, so a test asserts on it once before dereferencing
// the result.
QAction* Reset(QMenu& menu) {
  for (QAction* action : menu.actions())
    if (action->text().startsWith("Reset to the default")) return action;
  return nullptr;
}

class InspectorRowsTest : public DesignerTest {};
}  // namespace

TEST_F(InspectorRowsTest, APicturesOwnPropertiesComeFirst) {
  SelectLetrix6();
  const std::vector<std::string> rows = Window().Inspector().RowNames();
  // An ASSERT, since the lines below index the first four rows and would read past the end of a
  // shorter list.
  ASSERT_GE(rows.size(), 8u);
  EXPECT_EQ(rows[0], "Name");
  EXPECT_EQ(rows[1], "Titre");
  EXPECT_EQ(rows[2], "Font");
  EXPECT_EQ(rows[3], "Font.Color") << "a sub-object keeps its own rows under it";
  // The order of two iterators is the order of the rows. A missing DecalVert gives end(), which is
  // not less than any other, so the check fails then too.
  EXPECT_LT(std::find(rows.begin(), rows.end(), "DecalVert"), std::find(rows.begin(), rows.end(), "Left"));
}

TEST_F(InspectorRowsTest, ValuesWrittenToTheDescriptionAreBold) {
  SelectLetrix6();
  designer::PropertyInspector& inspector = Window().Inspector();
  EXPECT_TRUE(inspector.IsBold("Titre"));
  EXPECT_TRUE(inspector.IsBold("Font")) << "one of its values is stored";
  EXPECT_TRUE(inspector.IsBold("Font.Height"));
  EXPECT_FALSE(inspector.IsBold("DecalHor")) << "2, the default";
  EXPECT_FALSE(inspector.IsBold("Name"));
  Type("DecalHor", "9");
  EXPECT_TRUE(inspector.IsBold("DecalHor"));
  Action("Undo").trigger();
  EXPECT_FALSE(inspector.IsBold("DecalHor"));
}

TEST_F(InspectorRowsTest, TheFilterKeepsTheRowsWhoseNameHoldsIt) {
  SelectLetrix6();
  auto* filter = Window().findChild<QLineEdit*>("PropertyFilter");
  ASSERT_NE(filter, nullptr);
  // Typed key by key and without Return, so the filter has to act while its text changes; upper
  // case finds "Height" and "Font.Height" alike.
  QTest::keyClicks(filter, "HEIGHT");
  designer::PropertyInspector& inspector = Window().Inspector();
  EXPECT_TRUE(inspector.IsShown("Height"));
  EXPECT_TRUE(inspector.IsShown("Font.Height"));
  EXPECT_TRUE(inspector.IsShown("Font")) << "above a row it keeps";
  EXPECT_FALSE(inspector.IsShown("Titre"));
  EXPECT_FALSE(inspector.IsShown("Font.Name"));
  // A click on the form's bare corner selects the form, whose rows are then built with the filter
  // still holding HEIGHT.
  ClickAt({5, 5});
  EXPECT_TRUE(inspector.IsShown("ClientHeight")) << "the filter stays for the next component";
  EXPECT_FALSE(inspector.IsShown("Caption"));
  filter->clear();
  EXPECT_TRUE(inspector.IsShown("Caption"));
}

TEST_F(InspectorRowsTest, ARowsMenuPutsItsValueBackToTheDefaultAsOneStep) {
  SelectLetrix6();
  designer::PropertyInspector& inspector = Window().Inspector();
  std::unique_ptr<QMenu> menu = inspector.MenuFor("DecalHor");
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(Reset(*menu), nullptr);
  EXPECT_FALSE(Reset(*menu)->isEnabled()) << "already the default";

  Type("DecalHor", "9");
  // The menu is asked for again after the change: the first one was made while DecalHor was 2,
  // with its reset disabled.
  menu = inspector.MenuFor("DecalHor");
  EXPECT_EQ(Reset(*menu)->text().toStdString(), "Reset to the default (2)");
  ASSERT_TRUE(Reset(*menu)->isEnabled());
  Reset(*menu)->trigger();
  EXPECT_EQ(Letrix("Letrix6").DecalHor(), 2);
  EXPECT_EQ(Line("DecalHor").text(), "2");
  // Typing 9 is the first step and the reset to 2 the second, so the reset can be undone by
  // itself.
  EXPECT_EQ(Session().History().Count(), 2);

  menu = inspector.MenuFor("Font.Name");
  EXPECT_EQ(Reset(*menu)->text().toStdString(), "Reset to the default (Arial)") << "the class's own default";
  EXPECT_FALSE(Reset(*menu)->isEnabled());
  // The menu here is a temporary that lives to the end of the statement; the action must not be
  // kept beyond it.
  EXPECT_FALSE(Reset(*inspector.MenuFor("Name"))->isEnabled());
}

TEST_F(InspectorRowsTest, TheCanvasMenuActsOnWhatTheRightButtonSelected) {
  QTest::mouseClick(&Window().Surface(), Qt::RightButton, {}, OnCanvas(kOnLetrix6));
  EXPECT_EQ(Selected(), "Letrix6");
  QStringList offered;
  // With the policy checked below, Qt builds the context menu from the widget's own actions, so
  // this list is the menu, in its order. Disabled actions are left out.
  for (QAction* action : Window().Surface().actions())
    if (action->isEnabled()) offered << action->text();
  EXPECT_EQ(offered, QStringList({"Cu&t", "&Copy", "&Paste", "&Duplicate", "Re&move", "Select &all", "Edit the titl&e",
                                  "&Insert a picture", "Bring to &front", "Send to &back"}));
  EXPECT_EQ(Window().Surface().contextMenuPolicy(), Qt::ActionsContextMenu);
  EXPECT_EQ(Session().History().Count(), 0) << "the right button moves nothing";
}

// What a screen reader is told of each row: every part of its editor named
// after the property, and the value cell's text, which follows the value.
TEST_F(InspectorRowsTest, EveryEditorIsNamedAfterItsPropertyAndEveryValueCellHasItsText) {
  SelectLetrix6();
  designer::PropertyInspector& inspector = Window().Inspector();
  for (const std::string& name : inspector.RowNames()) {
    SCOPED_TRACE(name);
    const QString property = QString::fromStdString(name);
    designer::PropertyEditor* editor = inspector.Editor(name);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->accessibleName(), property);
    for (const QWidget* part : editor->findChildren<QWidget*>())
      EXPECT_TRUE(part->accessibleName() == property || part->accessibleName() == "Choose " + property + "…")
          << part->metaObject()->className() << " named '" << part->accessibleName().toStdString() << "'";
  }
  // Finds the row by the editor placed in its second column, then reads the text of that same
  // cell. "no row" makes a missing row fail as a readable mismatch.
  const auto cell = [&](const std::string& name) {
    for (QTreeWidgetItemIterator it(&inspector); *it != nullptr; ++it)
      if (inspector.itemWidget(*it, 1) == inspector.Editor(name))
        return (*it)->data(1, Qt::AccessibleTextRole).toString();
    return QString("no row");
  };
  const std::pair<std::string, QString> cells[] = {
      {"Name", "Letrix6"},     {"Titre", "[+] Help"}, {"Font", "Arial, -27"}, {"Font.Color", "clRed"},
      {"Cadre", "caStandard"}, {"AutoSize", "False"}, {"Font.Style", "[]"},   {"Picture", "(empty)"},
  };
  for (const auto& [name, text] : cells) EXPECT_EQ(cell(name), text) << name;
  Type("Titre", "Aide");
  EXPECT_EQ(cell("Titre"), "Aide");
  // Width was not typed: rendering the new Titre resized the component, and the cell has to follow
  // that as well.
  EXPECT_EQ(cell("Width"), QString::number(Letrix("Letrix6").Width()));
}
