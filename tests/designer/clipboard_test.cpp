// Copy, paste and duplicate through the clipboard, in the text form of a
// description: a picture goes out to a text editor and comes back whole.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "component_text.h"
#include "designer_fixture.h"

namespace {
class ClipboardTest : public DesignerTest {};
}  // namespace

TEST_F(ClipboardTest, ACopiedPictureIsItsTextFormAndPastesBackWhole) {
  // Rendering makes the first history entry, the one that the index of 1 at the end counts.
  ASSERT_TRUE(Session().RenderAll());
  SelectLetrix6();
  QTest::keyClick(&Window().Surface(), Qt::Key_C, Qt::ControlModifier);
  const QString text = QApplication::clipboard()->text();
  EXPECT_TRUE(text.startsWith("object Letrix6: TLetrix")) << text.left(80).toStdString();
  EXPECT_TRUE(text.contains("Picture.Data = {"));
  EXPECT_TRUE(text.contains("OnClick = Letrix6Click")) << "the handler's name goes along";

  // As a text editor would give it back, with another title typed in UTF-8.
  QString edited = text;
  // QString::replace does nothing when the text is not found, so a change in how Titre is written
  // out would show up in the check of the pasted Titre.
  edited.replace("Titre = '[+] Help'", "Titre = 'Été'");
  QApplication::clipboard()->setText(edited);
  QTest::keyClick(&Window().Surface(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(Selected(), "Letrix10") << "Letrix6 is taken; the stem's next free number";
  TLetrix& pasted = Letrix("Letrix10");
  // The clipboard holds Unicode and the property Windows-1252, where É is the single byte C9 and é
  // is E9.
  EXPECT_EQ(pasted.Titre(), "\xC9t\xE9");
  EXPECT_EQ(pasted.Left(), 164 + 8) << "beside the original, which is still there";
  EXPECT_EQ(pasted.Parent(), Session().Root());
  EXPECT_TRUE(pasted.IsDesigning());
  EXPECT_EQ(pasted.OnClick.name, "Letrix6Click");

  // The picture shows the pasted Titre, as Letrix6 does once given it.
  const std::string pastedPicture = PictureBytes(pasted);
  ASSERT_TRUE(Session().SetProperty(Letrix("Letrix6"), "Titre", stream::Value::Str("\xC9t\xE9")));
  // Compared inside EXPECT_TRUE so that a failure does not print the bytes of both bitmaps.
  EXPECT_TRUE(PictureBytes(Letrix("Letrix6")) == pastedPicture) << "rendered from what was pasted";
  EXPECT_TRUE(Session().OutOfDate().empty());

  // The first undo takes back the Titre set on Letrix6, the second the paste itself.
  Action("Undo").trigger();
  Action("Undo").trigger();
  EXPECT_EQ(Session().Root()->FindComponent("Letrix10"), nullptr);
  EXPECT_EQ(Session().History().Index(), 1) << "back to the rendered window";
}

// Without a Titre the paste does not render anew: the copy keeps the picture bytes that came with
// the text, equal to those of Letrix6, and is listed as out of date.
TEST_F(ClipboardTest, APastedPictureWithAnEmptyTitreKeepsItsPictureAndIsOutOfDate) {
  // With everything rendered first, the list checked at the end can hold the pasted picture alone.
  ASSERT_TRUE(Session().RenderAll());
  SelectLetrix6();
  QTest::keyClick(&Window().Surface(), Qt::Key_C, Qt::ControlModifier);
  QString text = QApplication::clipboard()->text();
  text.replace("Titre = '[+] Help'", "Titre = ''");
  QApplication::clipboard()->setText(text);
  QTest::keyClick(&Window().Surface(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(Selected(), "Letrix10");
  EXPECT_TRUE(PictureBytes(Letrix("Letrix10")) == PictureBytes(Letrix("Letrix6")));
  EXPECT_EQ(Session().OutOfDate(), std::vector<std::string>{"Letrix10"});
  EXPECT_TRUE(Status().contains("Letrix10 pasted; its picture is out of date")) << Status().toStdString();
}

// Letrix6 stands at 164, 128 and the grid step is 8, so the copy lands at 172, 136, in one history
// entry.
TEST_F(ClipboardTest, DuplicateMakesACopyOneGridStepAway) {
  SelectLetrix6();
  QTest::keyClick(&Window().Surface(), Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(Selected(), "Letrix10");
  EXPECT_EQ(Letrix("Letrix10").Left(), 164 + 8);
  EXPECT_EQ(Letrix("Letrix10").Top(), 128 + 8);
  EXPECT_EQ(Letrix("Letrix10").Titre(), "[+] Help");
  EXPECT_EQ(Session().History().Count(), 1);
}

TEST_F(ClipboardTest, PastingWhatIsNoComponentChangesNothingAndSaysWhy) {
  // The texts go wrong in different ways: no object at all, a form where a control is needed, and
  // text given for DecalHor, once in an object nested under an unknown class and once at the top.
  const struct {
    const char* text;
    const char* said;
  } cases[] = {
      {"hello", "holds no component in the text form"},
      {"object Form2: TForm\nend\n", "cannot be placed on a window"},
      {"object X1: TNoSuchClass\n  object Y1: TLetrix\n    DecalHor = 'text'\n  end\nend\n", "DecalHor"},
      {"object Letrix1: TLetrix\n  DecalHor = 'text'\nend\n", "DecalHor"},
  };
  ClickAt({5, 5});  // the window: pasting needs no selection
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QApplication::clipboard()->setText(c.text);
    QTest::keyClick(&Window().Surface(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(Status().contains(c.said)) << Status().toStdString();
    EXPECT_EQ(Session().History().Count(), 0);
    // The demo's window owns 11 components. Counting them catches a component left behind by a
    // paste that failed halfway, which the history alone would not show.
    EXPECT_EQ(Session().Root()->Components().size(), 11u);
  }
}

TEST_F(ClipboardTest, APictureTooLargeForTheClipboardIsNotCopiedAndSaidSo) {
  SelectLetrix6();
  ASSERT_TRUE(Session().SetProperties(
      Letrix("Letrix6"), {{"DecalHor", stream::Value::Integer(2000)}, {"DecalVert", stream::Value::Integer(2000)}}));
  // A known text goes in first, to show that a refused copy leaves the clipboard as it was and
  // does not empty it.
  QApplication::clipboard()->setText("before");
  QTest::keyClick(&Window().Surface(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "before");
  EXPECT_TRUE(Status().contains("Letrix6 is not copied")) << Status().toStdString();
}

// SplitObjects cuts the text after the end of each outermost object and keeps line breaks and
// indentation, so the parts put together give the input again.
TEST(ComponentTextTest, SeveralObjectsSplitWholeAndEachNamesItself) {
  // The quoted 'end' is a value and must not be counted as the end that closes the object.
  const std::string one = "object Letrix6: TLetrix\n  Titre = 'end'\nend\n";
  // An inline opens a level just as object does. If only object were counted, the end of Inner
  // would seem to close ListBox2.
  const std::string nested = "  object ListBox2: TListBox\n    inline Inner: TFrame\n    end\n  end\n";
  const struct {
    std::string text;
    std::vector<std::string> parts;
  } cases[] = {
      {one, {one}},
      {one + nested, {one, nested}},                                     // indented, with an object of its own inside
      {"hello", {"hello"}},                                              // none: left whole, for the reader to refuse
      {one + "object Cut: TLetrix\n", {one + "object Cut: TLetrix\n"}},  // unbalanced: whole
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(designer::SplitObjects(c.text), c.parts);
  }
  // The name is that of the outermost object, so the nested text gives ListBox2 and not Inner.
  EXPECT_EQ(designer::ObjectName(one), "Letrix6");
  EXPECT_EQ(designer::ObjectName(nested), "ListBox2");
  EXPECT_EQ(designer::ObjectName("hello"), "");
}
