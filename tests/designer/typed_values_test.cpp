// A value typed in the inspector and not yet applied is applied when the
// document is saved or left, and one its property refuses is asked about.
#include <QCloseEvent>
#include <QTest>

#include "designer_fixture.h"
#include <letrix/designing/file_io.h>

namespace {

void TypeOnly(QLineEdit& line, const QString& text) {
  line.setFocus();
  line.selectAll();
  QTest::keyClicks(&line, text);
}

class TypedValuesTest : public DesignerTest {};
}  // namespace

TEST_F(TypedValuesTest, SavingAppliesTheValueTypedWithoutReturn) {
  SelectLetrix6();
  TypeOnly(Line("Name"), "SavedQ");
  QTest::keyClick(&Line("Name"), Qt::Key_S, Qt::ControlModifier);
  EXPECT_NE(design::ReadFile(FFile).find("object SavedQ: TLetrix"), std::string::npos);
  EXPECT_FALSE(Session().IsModified());
  EXPECT_EQ(Session().History().Count(), 1);
  EXPECT_TRUE(Status().endsWith("saved")) << Status().toStdString();
}

TEST_F(TypedValuesTest, ClosingAppliesTheTypedValueAndThenAsksAboutTheChanges) {
  SelectLetrix6();
  TypeOnly(Line("Titre"), "Aide");
  int asked = 0;
  Window().SetSavePrompt([&](const QString&) {
    ++asked;
    return QMessageBox::Cancel;
  });
  EXPECT_FALSE(Window().close());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Letrix("Letrix6").Titre(), "Aide");
  EXPECT_TRUE(Session().IsModified());
}

TEST_F(TypedValuesTest, ARefusedValueIsAskedAboutBeforeSavingOrLeaving) {
  SelectLetrix6();
  const std::string before = design::ReadFile(FFile);
  TypeOnly(Line("DecalHor"), "deux");
  QString question;
  QMessageBox::StandardButton answer = QMessageBox::Cancel;
  Window().SetRefusedPrompt([&](const QString& asked) {
    question = asked;
    return answer;
  });
  // Going back: nothing is saved, the field keeps the text, red, with the focus.
  EXPECT_FALSE(Window().SaveFile());
  EXPECT_TRUE(question.startsWith("Letrix6.DecalHor holds “deux”, which is refused")) << question.toStdString();
  EXPECT_EQ(design::ReadFile(FFile), before);
  EXPECT_EQ(Line("DecalHor").text(), "deux");
  EXPECT_FALSE(Line("DecalHor").styleSheet().isEmpty());
  EXPECT_TRUE(Line("DecalHor").hasFocus());
  EXPECT_FALSE(Window().MaybeSave());
  EXPECT_FALSE(Window().close());

  // Dropping it: the field shows the value again and nothing is left to save.
  answer = QMessageBox::Discard;
  question.clear();
  EXPECT_TRUE(Window().MaybeSave());
  EXPECT_FALSE(question.isEmpty());
  EXPECT_EQ(Line("DecalHor").text(), "2");
  EXPECT_EQ(Session().History().Count(), 0);
}

// Undo from the menu while a value is typed takes back that value, as if
// the field had been left first; Redo gives it again.
TEST_F(TypedValuesTest, UndoFromTheMenuTakesBackTheValueBeingTyped) {
  SelectLetrix6();
  const AnsiString before = Letrix("Letrix6").Titre();
  ASSERT_TRUE(Session().SetPropertyText(Letrix("Letrix6"), "DecalHor", "3"));
  TypeOnly(Line("Titre"), "Aide");
  Action("Undo").trigger();
  EXPECT_EQ(Letrix("Letrix6").Titre(), before);
  EXPECT_EQ(Letrix("Letrix6").DecalHor(), 3) << "only the typed value's step is taken back";
  EXPECT_EQ(Line("Titre").text().toStdString(), Win1252ToUtf8(before));
  Action("Redo").trigger();
  EXPECT_EQ(Letrix("Letrix6").Titre(), "Aide");
}
