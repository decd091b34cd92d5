// Adding and removing pictures, and the question about unsaved changes.
#include <QDockWidget>
#include <QTest>

#include "designer_fixture.h"
#include <letrix/designing/file_io.h>

namespace {
// Drives the designer's main window through its menu actions and checks the session, the component
// list, the inspector and the status line afterwards. An action works on the current selection, so
// a test first clicks a component's place in the designed window and only then triggers the
// action. The closing tests install a callback for the save question before they close the window,
// and count how often it is called.
class StructureTest : public DesignerTest {};
}  // namespace

TEST_F(StructureTest, ANewPictureTakesTheNextFreeNameAndRendersOnceItHasATitre) {
  Action("&Insert a picture").trigger();
  ASSERT_EQ(Selected(), "Letrix10");
  TLetrix& added = Letrix("Letrix10");
  EXPECT_TRUE(added.IsDesigning());
  EXPECT_EQ(added.Parent(), Session().Root());
  EXPECT_EQ(Window().Components().currentItem()->text(0), "Letrix10 : TLetrix");
  EXPECT_TRUE(Line("Titre").hasFocus()) << "a new picture asks for its title";

  Type("Titre", "Salut");
  ASSERT_FALSE(added.Picture()->Empty());
  EXPECT_EQ(added.Width(), added.Picture()->Graphic()->Width());

  ClickAt({20, 160});  // Letrix3
  Action("&Remove").trigger();
  EXPECT_EQ(Session().Root()->FindComponent("Letrix3"), nullptr);
  EXPECT_EQ(Selected(), "Form1");
  Action("&Insert a picture").trigger();
  // Letrix10 is still there, so a name made from the highest number would be Letrix11; the gap
  // that Letrix3 left is filled instead.
  EXPECT_EQ(Selected(), "Letrix3") << "the smallest free number comes first";
}

TEST_F(StructureTest, UndoingARemovalPutsThePictureBackInItsPlace) {
  ClickAt({130, 200});  // Letrix7, fourth in component order
  ASSERT_EQ(Selected(), "Letrix7");
  Action("&Remove").trigger();
  ASSERT_EQ(Session().Root()->FindComponent("Letrix7"), nullptr);

  Action("Undo").trigger();
  // Index 3 is read next, so a shorter list has to stop the test here.
  ASSERT_GE(Session().Root()->Components().size(), 4u);
  EXPECT_EQ(Session().Root()->Components()[3]->Name(), "Letrix7");
  EXPECT_EQ(Selected(), "Letrix7");
  EXPECT_FALSE(Session().IsModified());
}

TEST_F(StructureTest, TheWindowCannotRemoveItself) {
  ClickAt({5, 5});
  EXPECT_FALSE(Action("&Remove").isEnabled());
  // The session refuses the root by itself, so the rule does not depend on the disabled action
  // alone.
  EXPECT_FALSE(Session().Remove(*Session().Root()));
  EXPECT_TRUE(Status().startsWith("Form1")) << Status().toStdString();
  EXPECT_EQ(Session().Root()->Components().size(), 11u);
  SelectLetrix6();
  EXPECT_TRUE(Action("&Remove").isEnabled());
}

TEST_F(StructureTest, ASmallMainWindowKeepsTheWindowBeingDesignedInSight) {
  Window().resize(640, 420);
  // Lets the layout settle after the resize, before any height is read.
  QApplication::processEvents();
  const QWidget& canvas = *Window().centralWidget();
  const auto* faces = Window().findChild<QDockWidget*>("Faces of the pictures");
  ASSERT_NE(faces, nullptr);
  EXPECT_GE(canvas.height(), 180);
  EXPECT_GT(canvas.height(), faces->height());
}

TEST_F(StructureTest, ClosingWithUnsavedChangesAsksFirst) {
  const struct {
    QMessageBox::StandardButton answer;
    bool closes;
    const char* titreOnDisk;
  } cases[] = {
      {QMessageBox::Cancel, false, "'[+] Help'"},
      {QMessageBox::Discard, true, "'[+] Help'"},
      {QMessageBox::Save, true, "'Aide'"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.titreOnDisk);
    // Each case opens its own file, and n is raised before the prompt can run, so the first
    // question must name case1.txt.
    OpenCopy("case" + std::to_string(++n) + ".txt");
    int asked = 0;
    Window().SetSavePrompt([&](const QString& fileName) {
      ++asked;
      EXPECT_EQ(fileName.toStdString(), "case" + std::to_string(n) + ".txt");
      return c.answer;
    });
    SelectLetrix6();
    Type("Titre", "Aide");
    EXPECT_EQ(Window().close(), c.closes);
    EXPECT_EQ(asked, 1);
    // Read from disk, not from the session: Cancel and Discard must leave the old title there
    // although "Aide" was typed.
    EXPECT_NE(design::ReadFile(FFile).find(std::string("Titre = ") + c.titreOnDisk), std::string::npos);
  }
}

TEST_F(StructureTest, ClosingWithNothingChangedAsksNothing) {
  int asked = 0;
  Window().SetSavePrompt([&](const QString&) {
    ++asked;
    // Cancel would keep the window open, so a needless question would fail both checks below.
    return QMessageBox::Cancel;
  });
  EXPECT_TRUE(Window().close());
  EXPECT_EQ(asked, 0);
}
