// A real window description with components of classes the designer does
// not know: they are shown, selected, moved, edited in the text form,
// copied and undone, and nothing read is lost on saving.
#include <filesystem>
#include <fstream>

#include <QTest>

#include "component_list.h"
#include "component_text.h"
#include "surface/design_surface.h"
#include "designer_fixture.h"
#include <letrix/designing/file_io.h>
#include <letrix/designing/placeholder.h>
#include "inspector/property_inspector.h"
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/component_writer.h>
#include "surface/surface_items.h"
#include <letrix/window/form_window.h>

namespace {

// LETRIX_CORPUS_DIR has to be a string literal defined by the build, since it is joined to the
// path by literal concatenation.
const std::string kRealFile = LETRIX_CORPUS_DIR "/realforms/r0072.txt";

// Puts its own file and window in the FFile and FWindow inherited from DesignerTest, so each test
// starts with the prepared document open and FInput holding its exact bytes.
class PlaceholderDesignTest : public DesignerTest {
 protected:
  // The real file with a picture put inside its bottom panel, saved once
  // as the designing state writes it, then opened in a new window.
  void SetUp() override {
    DesignerTest::SetUp();
    // The skip leaves SetUp at once and the test body is not run, so a machine without the file
    // reports a skip and no failure.
    if (!std::filesystem::exists(kRealFile)) GTEST_SKIP() << kRealFile << " is absent";
    std::string text = design::ReadFile(kRealFile);
    // The two leading spaces and the line end match only a Panel1 that stands directly in the
    // window.
    const size_t panel = text.find("  object Panel1: TPanel\n");
    ASSERT_NE(panel, std::string::npos);
    // The first "end" indented by two spaces after the panel's header closes the panel itself, as
    // anything nested ends deeper. Adding 1 steps over the line break, so the picture's text goes
    // in as whole lines just before that "end".
    text.insert(text.find("\n  end\n", panel) + 1,
                "    object LetrixInside: TLetrix\n      Left = 300\n      Top = 2\n      Titre = 'Dedans'\n"
                "      CouleurFond = clRed\n    end\n");
    // Reading and writing once puts the text in the writer's own form. Without this pass the
    // comparisons byte for byte could fail on layout alone, with nothing lost.
    FInput = design::SaveDocument(design::OpenDocument(text, "in.txt"), design::Encoding::Text);
    FFile = Path("real.txt");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before OpenFile reads it. Binary mode keeps the line ends as they are in FInput.
    std::ofstream(FFile, std::ios::binary) << FInput;
    FWindow = std::make_unique<designer::DesignerWindow>();
    FWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FWindow.get()));
    ASSERT_TRUE(FWindow->OpenFile(QString::fromStdString(FFile)));
  }
  // Throws when the component is of a known class, which fails the test with the name instead of
  // going on with a null pointer.
  design::TPlaceholder& Placeholder(const std::string& name) {
    auto* placeholder = dynamic_cast<design::TPlaceholder*>(&Component(name));
    if (placeholder == nullptr) throw std::runtime_error(name + " is not a placeholder");
    return *placeholder;
  }
  // The reference points into FItems, which the next call fills anew. Keep a copy when two items
  // are compared, as the tests do with box and inside.
  const designer::SurfaceItem& ItemOf(const std::string& name) {
    FItems = designer::SurfaceItems(*Session().Root());
    for (const designer::SurfaceItem& item : FItems)
      if (item.component->Name() == name) return item;
    throw std::runtime_error(name + " is not on the canvas");
  }
  // The document as text straight from the session, so an edit can be checked without saving.
  std::string Text() {
    return stream::WriteText(stream::WriteComponents(*Session().Root(), Session().RootClassName()));
  }
  // What was written to FFile at the start; tests compare the saved file with it after undoing
  // everything.
  std::string FInput;
  // A member and not a local, so that the item returned by ItemOf outlives the call.
  std::vector<designer::SurfaceItem> FItems;
};

}  // namespace

TEST_F(PlaceholderDesignTest, MovesAndEditsUndoneGiveBackTheFileByteForByte) {
  design::TPlaceholder& panel = Placeholder("Panel1");
  ASSERT_TRUE(Session().MoveTo(panel, 40, 400));
  // The value is given in the text form, hence the quotes inside the string.
  ASSERT_TRUE(Session().SetPropertyText(Letrix("LetrixInside"), "Titre", "'Autre'"));
  // Saved between the edits and the undos, so the undos have to reach back past a save and the
  // second save has to write the old values again.
  Session().Save();
  const std::string changed = design::ReadFile(FFile);
  EXPECT_NE(changed.find("  object Panel1: TPanel\n    Left = 40\n    Top = 400\n"), std::string::npos) << changed;
  EXPECT_NE(changed.find("Titre = 'Autre'"), std::string::npos);
  // The first undo takes back the Titre, the second the move.
  Action("Undo").trigger();
  Action("Undo").trigger();
  Session().Save();
  // A plain truth check, as EXPECT_EQ would print both whole files on a failure.
  EXPECT_TRUE(design::ReadFile(FFile) == FInput);
}

TEST_F(PlaceholderDesignTest, APlaceholderIsABoxHoldingItsChildrenAndANonVisualOneASymbol) {
  // The page control filling the panel, a windowed control, would hide the
  // picture, as a window shows it above its graphic controls.
  ASSERT_TRUE(Session().SetKeptText(Component("pgcntrlFiles"), "Width", "100"));
  const design::TPlaceholder& panel = Placeholder("Panel1");
  // Copied, because the next ItemOf call replaces the list that the returned reference points
  // into.
  const designer::SurfaceItem box = ItemOf("Panel1");
  EXPECT_EQ(box.kind, designer::ItemKind::Windowed);
  EXPECT_EQ(box.rect, QRect(panel.Left(), panel.Top(), panel.Width(), panel.Height()));
  const designer::SurfaceItem inside = ItemOf("LetrixInside");
  // 300 and 2 are the Left and Top that SetUp wrote for the picture, counted from the panel's
  // corner and not from the window's.
  EXPECT_EQ(inside.rect.topLeft(), box.rect.topLeft() + QPoint(300, 2)) << "placed in its parent";
  EXPECT_EQ(inside.clip, box.rect) << "and clipped by it";
  EXPECT_EQ(ItemOf("dtbs").kind, designer::ItemKind::NonVisual);

  ClickAt(inside.rect.topLeft() + QPoint(3, 3));
  EXPECT_EQ(Selected(), "LetrixInside");
  ClickAt(box.rect.topLeft() + QPoint(1, 1));  // beside the page control inside it
  EXPECT_EQ(Selected(), "Panel1");

  // The picture is drawn inside the panel, as rendered.
  ASSERT_TRUE(Session().RenderAll());
  const QImage shot = ClientShot();
  const TBitmap& picture = *Letrix("LetrixInside").Picture()->Graphic();
  const QPoint at = ItemOf("LetrixInside").rect.topLeft() + QPoint(1, 1);
  // The pixel sampled below lies one in from the picture's corner, so the picture has to reach
  // that far for the colour to mean anything.
  EXPECT_GT(picture.Width(), 2);
  EXPECT_EQ(shot.pixelColor(at).red(), 255) << "its red background, at the parent's offset";
}

TEST_F(PlaceholderDesignTest, TheComponentListIsATreeOfTheNesting) {
  designer::ComponentList& list = Window().Components();
  QTreeWidgetItem* panel = list.ItemOf(&Component("Panel1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->text(0), "Panel1 : TPanel");
  EXPECT_EQ(list.ItemOf(&Component("LetrixInside"))->parent(), panel);
  EXPECT_EQ(list.ItemOf(&Component("pgcntrlFiles"))->parent(), panel);
  // Picking a row in the list has to reach the session's selection, which the next line reads.
  list.setCurrentItem(list.ItemOf(&Component("LetrixInside")));
  EXPECT_EQ(Selected(), "LetrixInside");
}

TEST_F(PlaceholderDesignTest, ItsPropertiesAreEditedInTheTextFormAndABadValueIsRefused) {
  Session().Select(&Component("Panel1"));
  // The whole list is compared, order included: a row too many, one missing or one out of place
  // fails.
  const std::vector<std::string> rows = Window().Inspector().RowNames();
  EXPECT_EQ(rows, (std::vector<std::string>{"Name", "Left", "Top", "Width", "Height", "Align", "BevelOuter",
                                            "BorderWidth", "TabOrder"}));
  EXPECT_EQ(Line("BevelOuter").text(), "bvNone");
  Type("BorderWidth", "4");
  // Four spaces, as the panel stands one level inside the window and its properties one level
  // further.
  EXPECT_NE(Text().find("    BorderWidth = 4\n"), std::string::npos);

  const std::string before = Text();
  // The quote is never closed, so the text cannot be read as a value. The document has to stay as
  // it was, with the reason in the status line.
  Type("BevelOuter", "'unterminated");
  EXPECT_EQ(Text(), before);
  EXPECT_TRUE(Status().contains("BevelOuter")) << Status().toStdString();
  // Undo asks about the refused text first, as leaving does; dropped, the
  // last accepted step is taken back.
  int asked = 0;
  // Answers in place of a message box, which would wait for a user, and counts how often it is
  // asked.
  Window().SetRefusedPrompt([&](const QString&) {
    ++asked;
    return QMessageBox::Discard;
  });
  Action("Undo").trigger();
  EXPECT_EQ(asked, 1);
  // 2 is the width from the file: the undo took back the accepted 4, and the refused BevelOuter
  // text never became a step.
  EXPECT_EQ(Placeholder("Panel1").Kept()->Find("BorderWidth")->value.integer, 2);
}

TEST_F(PlaceholderDesignTest, APlaceholderIsCopiedPastedAndDeletedWithUndo) {
  const std::string copied = designer::ComponentText(Component("dtbs"));
  // Searching backwards from position 0 can match only at the start, so this says that the text
  // begins with the object's header.
  EXPECT_EQ(copied.rfind("object dtbs: TOCIDatabase\n", 0), 0u) << copied;
  TComponent* pasted = Session().Paste(copied, 8, 8);
  ASSERT_NE(pasted, nullptr);
  auto* copy = dynamic_cast<design::TPlaceholder*>(pasted);
  ASSERT_NE(copy, nullptr);
  // The placeholder's C++ class is the same for each unknown class; the class name from the file
  // is kept beside it and has to survive the copy.
  EXPECT_EQ(copy->StoredClassName(), "TOCIDatabase");
  // As many properties as the original, so none was dropped on the way through the text.
  EXPECT_EQ(copy->Kept()->properties.size(), Placeholder("dtbs").Kept()->properties.size());
  EXPECT_EQ(copy->Kept()->Find("Left")->value.integer, Placeholder("dtbs").Left() + 8) << "pasted beside";
  const std::string name = copy->Name();
  ASSERT_TRUE(Session().Remove(Component("Panel1")));
  EXPECT_EQ(Session().Root()->FindComponent("Panel1"), nullptr);
  // The first undo brings Panel1 back, the second takes the pasted copy away; the file then has to
  // match its first bytes again.
  Action("Undo").trigger();
  Action("Undo").trigger();
  EXPECT_EQ(Session().Root()->FindComponent(name), nullptr);
  Session().Save();
  EXPECT_TRUE(design::ReadFile(FFile) == FInput);
}

// A panel goes with the controls inside it: copied with them, pasted with
// them under free names, removed with them, and all of it undone.
TEST_F(PlaceholderDesignTest, APanelIsCopiedPastedAndRemovedWithTheControlsInsideIt) {
  // The picture is passed along with its own panel, as when both are selected. It must be written
  // once, inside the panel, and not a second time beside it.
  const std::string copied = designer::ComponentsText({&Component("Panel1"), &Component("LetrixInside")});
  EXPECT_EQ(copied.find("object Panel1: TPanel\n"), 0u) << copied;
  EXPECT_NE(copied.find("  object LetrixInside: TLetrix\n"), std::string::npos) << "inside the panel's text";
  // The first and the last occurrence are the same one, so there is only one.
  EXPECT_EQ(copied.find("object LetrixInside"), copied.rfind("object LetrixInside")) << "and not again";
  TComponent* pasted = Session().Paste(copied, 8, 8);
  ASSERT_NE(pasted, nullptr);
  // The number at the end of a taken name is raised, Panel1 to Panel2, while a name without one
  // gets a 1, LetrixInside to LetrixInside1.
  EXPECT_EQ(pasted->Name(), "Panel2");
  TComponent* inside = Session().Root()->FindComponent("LetrixInside1");
  ASSERT_NE(inside, nullptr) << Text();
  EXPECT_EQ(inside->ParentComponent(), pasted);
  // Only the outermost component is shifted by the 8 of the paste. The picture's Left counts from
  // its panel, so shifting it too would move it twice, to 308.
  EXPECT_EQ(dynamic_cast<TControl&>(*inside).Left(), 300) << "where it stood in its panel";
  EXPECT_EQ(Session().Root()->FindComponent("LetrixInside")->ParentComponent(), &Component("Panel1"));

  ASSERT_TRUE(Session().Remove(Component("Panel1")));
  EXPECT_EQ(Session().Root()->FindComponent("LetrixInside"), nullptr) << "removed with its panel";
  // The colon after the name matters: the pasted LetrixInside1 is still in the text and would
  // match without it.
  EXPECT_EQ(Text().find("object LetrixInside: "), std::string::npos) << "nor written at the window's level";
  // Undo runs backwards: this one returns the panel with its picture inside, the next one takes
  // away the pasted pair.
  Action("Undo").trigger();
  EXPECT_EQ(Session().Root()->FindComponent("LetrixInside")->ParentComponent(), &Component("Panel1"));
  Action("Undo").trigger();
  EXPECT_EQ(Session().Root()->FindComponent("LetrixInside1"), nullptr);
  Session().Save();
  EXPECT_TRUE(design::ReadFile(FFile) == FInput);
}

TEST_F(PlaceholderDesignTest, ThePreviewDrawsAPictureInsideItsPanel) {
  // Narrowed so that the page control no longer covers the picture at 300 in the same panel.
  ASSERT_TRUE(Session().SetKeptText(Component("pgcntrlFiles"), "Width", "100"));
  ASSERT_TRUE(Session().RenderAll());
  Action("Run-time &preview").trigger();
  TForm* preview = Window().Preview();
  ASSERT_NE(preview, nullptr);
  QWidget* shown = FormWidget(*preview);
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
  const QImage shot = shown->grab().toImage();
  const auto& panel = Placeholder("Panel1");
  // One pixel inside the picture: the panel's corner, plus the picture's 300 and 2, plus 1 each
  // way.
  const QPoint inside(panel.Left() + 300 + 1, panel.Top() + 2 + 1);
  EXPECT_EQ(shot.pixelColor(inside).red(), 255) << "the picture's red background, in the panel";
  // White has a red of 255 too, so the green has to be 0 for the pixel to count as red.
  EXPECT_EQ(shot.pixelColor(inside).green(), 0);
  // The same column, two pixels below the panel's bottom edge.
  EXPECT_NE(shot.pixelColor(QPoint(panel.Left() + 300 + 1, panel.Top() + panel.Height() + 2)).red(), 255)
      << "clipped by the panel";
}

TEST_F(PlaceholderDesignTest, AKnownComponentsUnknownPropertiesAreEditedInPlace) {
  Session().Select(Session().Root());
  const std::vector<std::string> rows = Window().Inspector().RowNames();
  // Only their presence is asked for, as these rows stand among those of the properties the
  // window's class does know.
  for (const char* kept : {"DockSite", "Font.Charset", "FormStyle", "Menu", "OldCreateOrder"})
    EXPECT_NE(std::find(rows.begin(), rows.end(), kept), rows.end()) << kept;
  Type("OldCreateOrder", "False");
  // The neighbours are part of the search, so the edited property has to keep its place between
  // Menu and Position and not move to the end.
  EXPECT_NE(Text().find("  Menu = mnmnMain\n  OldCreateOrder = False\n  Position = poScreenCenter\n"),
            std::string::npos)
      << Text();
  Action("Undo").trigger();
  Session().Save();
  EXPECT_TRUE(design::ReadFile(FFile) == FInput);
}

namespace {
// Needs no file from the corpus, since its test writes a small window of its own; it therefore
// runs where the placeholder tests are skipped.
class NestedPictureTest : public DesignerTest {};
}  // namespace

// A picture inside a list box: drawn and picked inside it, clipped by it.
TEST_F(NestedPictureTest, APictureInsideAListBoxIsDrawnInItAndClippedByIt) {
  // The list box covers 50 to 109 across and 60 to 139 down. The picture starts 10 and 5 inside
  // it, at (60, 65) in the window.
  const std::string file = Path("nested.txt");
  std::ofstream(file, std::ios::binary)
      << "object Form1: TForm1\n  ClientHeight = 200\n  ClientWidth = 300\n  Color = clWhite\n"
         "  object ListBox1: TListBox\n    Left = 50\n    Top = 60\n    Width = 60\n    Height = 80\n"
         "    object Letrix1: TLetrix\n      Left = 10\n      Top = 5\n      Titre = 'Dedans dedans'\n"
         "      CouleurFond = clRed\n    end\n  end\nend\n";
  ASSERT_TRUE(Window().OpenFile(QString::fromStdString(file)));
  ASSERT_TRUE(Session().RenderAll());
  // Starting 10 inside a box 60 wide, a picture wider than 60 runs past the right edge; otherwise
  // the clipping check below would prove nothing.
  ASSERT_GT(Letrix("Letrix1").Width(), 60) << "wider than the list box, to be clipped";
  const QImage shot = ClientShot();
  // One pixel inside the picture's corner: 50 + 10 + 1 and 60 + 5 + 1.
  EXPECT_EQ(shot.pixelColor(61, 66), QColor(255, 0, 0)) << "at the list box's place plus its own";
  // On the same row, but beyond the list box, whose right edge is at 50 + 60 = 110.
  EXPECT_NE(shot.pixelColor(112, 66), QColor(255, 0, 0)) << "clipped by the list box";
  ClickAt({62, 67});
  EXPECT_EQ(Selected(), "Letrix1");
  // Two pixels inside the list box, left of and above the picture at (60, 65), so the box itself
  // is picked.
  ClickAt({52, 62});
  EXPECT_EQ(Selected(), "ListBox1");
}
