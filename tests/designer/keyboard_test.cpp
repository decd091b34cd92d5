// The keyboard in the inspector: Return applies, Escape restores, leaving a
// field applies nothing, and the document's undo keys work wherever no text
// is being typed.
#include <QScrollBar>
#include <QTest>

#include "designer_fixture.h"

namespace {
// In the form's own coordinates, 6 right of and 7 below Letrix6's corner at (164, 128). A click
// here selects Letrix6, so it must move along if the demo form's layout changes.
const QPoint kOnLetrix6Only(170, 135);
}

TEST_F(DesignerTest, UndoAndRedoKeysWorkInAFieldOnceItsValueIsApplied) {
  ClickAt(kOnLetrix6Only);
  Type("Titre", "Aide");
  ASSERT_TRUE(Line("Titre").hasFocus());
  // Type has made one step, from "[+] Help" to "Aide". The keys then walk over that single step:
  // back, forward, back, and forward again by the second redo key.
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
    // Asked anew on each pass, because a key press goes to whatever holds the focus. If an undo
    // rebuilt the field and lost the focus, the next key would miss it.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, step.keys.key(), step.keys.keyboardModifiers());
    EXPECT_EQ(Letrix("Letrix6").Titre(), step.titre);
    EXPECT_EQ(Line("Titre").text(), step.titre);
    EXPECT_TRUE(Line("Titre").hasFocus()) << "the field keeps the focus across undo";
  }
}

TEST_F(DesignerTest, InsideATextBeingTypedUndoIsTheTextsOwn) {
  ClickAt(kOnLetrix6Only);
  Type("Titre", "Aide");
  QLineEdit& line = Line("Titre");
  // Puts the cursor behind "Aide", so that the letters are appended and the text is "Aidexy"
  // before the undo key.
  QTest::keyClick(&line, Qt::Key_End);
  QTest::keyClicks(&line, "xy");
  QTest::keyClick(&line, Qt::Key_Z, Qt::ControlModifier);
  // How much one undo takes out of the text is QLineEdit's affair, so only a change is asked for.
  EXPECT_NE(line.text(), "Aidexy");
  EXPECT_EQ(Letrix("Letrix6").Titre(), "Aide");
  // The applied "Aide" is the one step. Had the document taken the key, the index would be 0.
  EXPECT_EQ(Session().History().Index(), 1);
}

TEST_F(DesignerTest, EscapeAndLeavingAFieldPutTheValueBackAndApplyNothing) {
  ClickAt({340 + 5, 64 + 5});  // Letrix9
  ASSERT_EQ(Selected(), "Letrix9");
  const struct {
    std::string property;
    Qt::Key ending;
  } cases[] = {{"Name", Qt::Key_Tab}, {"Name", Qt::Key_Escape}, {"DecalHor", Qt::Key_Tab}, {"Titre", Qt::Key_Escape}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.property + (c.ending == Qt::Key_Tab ? " Tab" : " Escape"));
    QLineEdit& line = Line(c.property);
    const QString before = line.text();
    line.setFocus();
    // Home and Delete take off the first character, so that "Letrix9" stands as "etrix9" and there
    // is an edit to throw away.
    QTest::keyClick(&line, Qt::Key_Home);
    QTest::keyClick(&line, Qt::Key_Delete);
    QTest::keyClick(&line, c.ending);
    EXPECT_EQ(Line(c.property).text(), before);
    EXPECT_EQ(Session().History().Count(), 0);
    EXPECT_EQ(Selected(), "Letrix9");
    if (c.ending == Qt::Key_Tab) {
      EXPECT_TRUE(Status().contains("not applied")) << Status().toStdString();
    }
  }
}

TEST_F(DesignerTest, ARefusedValueStaysRedOnlyUntilEscapeOrLeaving) {
  ClickAt(kOnLetrix6Only);
  for (const Qt::Key ending : {Qt::Key_Escape, Qt::Key_Tab}) {
    Type("DecalHor", "deux");
    QLineEdit& line = Line("DecalHor");
    // The refused text has to stay in the field for correction. Either ending then brings back the
    // stored 2, from which the second pass starts.
    ASSERT_EQ(line.text(), "deux");
    EXPECT_FALSE(line.styleSheet().isEmpty()) << "shown as refused while it is corrected";
    QTest::keyClick(&line, ending);
    EXPECT_EQ(line.text(), "2");
    EXPECT_TRUE(line.styleSheet().isEmpty());
  }
  EXPECT_EQ(Session().History().Count(), 0);
}

TEST_F(DesignerTest, UndoKeepsTheInspectorWhereItWas) {
  ClickAt(kOnLetrix6Only);
  QScrollBar& scroll = *Window().Inspector().verticalScrollBar();
  // With nothing to scroll, the position would be 0 throughout and the test would prove nothing.
  ASSERT_GT(scroll.maximum(), 0);
  Type("Font.Height", "-30");
  scroll.setValue(scroll.maximum());
  Action("Undo").trigger();
  EXPECT_EQ(scroll.value(), scroll.maximum());
  // Guards against a range that shrank to 0, where the comparison above would hold by itself.
  EXPECT_GT(scroll.value(), 0);
}
