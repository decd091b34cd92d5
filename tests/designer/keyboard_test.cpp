// The keyboard in the inspector: Return and leaving a field apply, Escape
// restores, and the document's undo keys work wherever no text is being
// typed.
#include <QScrollBar>
#include <QTest>

#include "designer_fixture.h"

namespace {
class InspectorKeyboardTest : public DesignerTest {};
}  // namespace

// Type records the first step, "[+] Help" to "Aide"; the table then walks it back, forward, back
// and forward again, so both redo shortcuts are tried with a step there to redo.
TEST_F(InspectorKeyboardTest, UndoAndRedoKeysWorkInAFieldOnceItsValueIsApplied) {
  SelectLetrix6();
  Type("Titre", "Aide");
  ASSERT_TRUE(Line("Titre").hasFocus());
  const struct {
    QKeyCombination keys;
    const char* titre;
  } steps[] = {
      {Qt::CTRL | Qt::Key_Z, "[+] Help"},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "Aide"},
      {Qt::CTRL | Qt::Key_Z, "[+] Help"},
      {Qt::CTRL | Qt::Key_Y, "Aide"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.titre);
    // Asked for anew at each step: the keys go to whatever holds the focus, as a user's would, so
    // an undo that lost the focus shows up at the next key.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, step.keys.key(), step.keys.keyboardModifiers());
    EXPECT_EQ(Letrix("Letrix6").Titre(), step.titre);
    EXPECT_EQ(Line("Titre").text(), step.titre);
    EXPECT_TRUE(Line("Titre").hasFocus()) << "the field keeps the focus across undo";
  }
}

TEST_F(InspectorKeyboardTest, InsideATextBeingTypedUndoIsTheTextsOwn) {
  SelectLetrix6();
  Type("Titre", "Aide");
  QLineEdit& line = Line("Titre");
  // End drops any selection, so that "xy" is added after "Aide" instead of replacing it.
  QTest::keyClick(&line, Qt::Key_End);
  QTest::keyClicks(&line, "xy");
  QTest::keyClick(&line, Qt::Key_Z, Qt::ControlModifier);
  // Only a difference is checked, as how much typing one undo of the line edit takes back is its
  // own affair.
  EXPECT_NE(line.text(), "Aidexy");
  EXPECT_EQ(Letrix("Letrix6").Titre(), "Aide");
  // Still 1: the step that applied "Aide" was not taken back, as the document's undo would have
  // done.
  EXPECT_EQ(Session().History().Index(), 1);
}

TEST_F(InspectorKeyboardTest, LeavingAFieldAppliesItsValueAsOneStepAndEscapeRestores) {
  ClickAt({340 + 5, 64 + 5});  // Letrix9
  ASSERT_EQ(Selected(), "Letrix9");
  const struct {
    std::string property;
    Qt::Key ending;
    const char* typed;
    const char* kept;
  } cases[] = {
      {"Name", Qt::Key_Escape, "Other", "Letrix9"}, {"Titre", Qt::Key_Escape, "Lost", "e"},
      {"Name", Qt::Key_Tab, "Banner", "Banner"},    {"DecalHor", Qt::Key_Tab, "7", "7"},
      {"Titre", Qt::Key_Backtab, "Salut", "Salut"},
  };
  // Counts the endings that apply. The two Escape cases leave it at 0, and the three Tab and
  // Backtab cases bring it to 3.
  int steps = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.property + " " + c.typed);
    QLineEdit& line = Line(c.property);
    line.setFocus();
    line.selectAll();
    QTest::keyClicks(&line, c.typed);
    QTest::keyClick(&line, c.ending);
    if (c.ending != Qt::Key_Escape) ++steps;
    // Looked up again by property, so that the check reads the editor standing there after the
    // ending key.
    EXPECT_EQ(Line(c.property).text(), c.kept);
    EXPECT_EQ(Session().History().Count(), steps) << "one step for each value applied";
  }
  EXPECT_EQ(Selected(), "Banner");
  EXPECT_EQ(Letrix("Banner").DecalHor(), 7);
  EXPECT_EQ(Letrix("Banner").Titre(), "Salut");
}

TEST_F(InspectorKeyboardTest, AValueTypedForOnePictureGoesToItWhenAnotherIsPicked) {
  SelectLetrix6();
  QLineEdit& line = Line("Titre");
  line.setFocus();
  line.selectAll();
  QTest::keyClicks(&line, "Aide");
  // Neither Return nor Tab comes before this click, so the click alone has to apply the text, and
  // to Letrix6 before Letrix9 takes over the inspector.
  ClickAt({340 + 5, 64 + 5});  // Letrix9
  EXPECT_EQ(Selected(), "Letrix9");
  EXPECT_EQ(Letrix("Letrix6").Titre(), "Aide");
  EXPECT_EQ(Letrix("Letrix9").Titre(), "e");
  EXPECT_EQ(Session().History().Count(), 1);
}

TEST_F(InspectorKeyboardTest, ARefusedValueStaysRedWithItsReasonUntilCorrectedOrEscaped) {
  SelectLetrix6();
  for (const Qt::Key ending : {Qt::Key_Return, Qt::Key_Tab}) {
    Type("DecalHor", "deux");
    QLineEdit& line = Line("DecalHor");
    // The first pass checks the field as Type leaves it; the second also leaves it by Tab with the
    // refused text inside.
    if (ending == Qt::Key_Tab) QTest::keyClick(&line, Qt::Key_Tab);
    ASSERT_EQ(line.text(), "deux") << "the refused text stays to be corrected";
    EXPECT_FALSE(line.styleSheet().isEmpty()) << "shown as refused";
    EXPECT_TRUE(line.toolTip().contains("Letrix6.DecalHor is not set to deux: ")) << line.toolTip().toStdString();
    line.setFocus();
    QTest::keyClick(&line, Qt::Key_Escape);
    EXPECT_EQ(line.text(), "2");
    EXPECT_TRUE(line.styleSheet().isEmpty());
    EXPECT_TRUE(line.toolTip().isEmpty());
  }
  EXPECT_EQ(Session().History().Count(), 0);
}

TEST_F(InspectorKeyboardTest, UndoKeepsTheInspectorWhereItWas) {
  SelectLetrix6();
  QScrollBar& scroll = *Window().Inspector().verticalScrollBar();
  // If all rows fitted, the maximum would be 0 and the comparison below would hold whatever undo
  // did.
  ASSERT_GT(scroll.maximum(), 0);
  Type("Font.Height", "-30");
  // Scrolled after typing, so that only the undo can move the view before it is checked.
  scroll.setValue(scroll.maximum());
  Action("Undo").trigger();
  EXPECT_EQ(scroll.value(), scroll.maximum());
  EXPECT_GT(scroll.value(), 0);
}
