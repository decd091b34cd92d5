// The undo history holds what each step changed, gives back exactly the
// document it was before and after, and keeps to its byte budget.
#include <filesystem>
#include <functional>

#include "component_text.h"
#include "designer_fixture.h"
#include <letrix/designing/file_io.h>
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/component_writer.h>

namespace {
using stream::Value;

// The document by the storing rules, pictures included.
std::string DocumentBytes(designer::DesignSession& session) {
  // Comparing these bytes covers names, order, nesting, values and pictures at once, so two equal
  // results mean the same stored document.
  return stream::WriteBinary(stream::WriteComponents(*session.Root(), session.RootClassName()));
}

size_t PictureSize(const TLetrix& letrix) {
  const TBitmap& bitmap = *letrix.Picture()->Graphic();
  // Counts three bytes a pixel and no row padding. The factors are widened before they are
  // multiplied, so a large picture cannot overflow an int.
  return size_t(bitmap.Width()) * size_t(bitmap.Height()) * 3;
}

class UndoTest : public DesignerTest {
 protected:
  // Letrix6 at about 3000 × 3000 pixels, 27 MB.
  TLetrix& MakeLargePicture() {
    TLetrix& large = Letrix("Letrix6");
    // Both margins go in one call and so make one undo step, which the step counts in the tests
    // rely on. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(
        Session().SetProperties(large, {{"DecalHor", Value::Integer(1500)}, {"DecalVert", Value::Integer(1500)}}));
    EXPECT_GT(PictureSize(large), size_t{25} << 20);
    return large;
  }
  bool SetTitre(const std::string& titre) {
    // The session takes a string in its quoted, stored form. The title goes between the quotes
    // unchanged, so callers pass one without a quote of its own.
    return Session().SetPropertyText(Letrix("Letrix6"), "Titre", "'" + titre + "'");
  }
};
}  // namespace

TEST_F(UndoTest, EditsBesideALargePictureHoldOnlyTheirValues) {
  TLetrix& large = MakeLargePicture();
  // Measured now, because the later title edit replaces the bitmap.
  const size_t picture = PictureSize(large);
  // The starting mark for the checks below, which look at growth. The small picture that the large
  // one replaced is already counted in it.
  const size_t made = Session().UndoBytes();
  EXPECT_LT(made, size_t{64} << 10) << "the picture made is the document's own, not a copy";
  for (int i = 0; i < 20; ++i)
    ASSERT_TRUE(Session().SetPropertyText(*Session().Root(), "Caption", "'Caption " + std::to_string(i) + "'"));
  EXPECT_LT(Session().UndoBytes() - made, size_t{64} << 10) << "twenty Caption edits";

  ASSERT_TRUE(SetTitre("Another title"));
  // The large picture has left the document and only the history keeps it. The lower bound shows
  // that it is held, and the upper one, 64 KB above, that no second copy is.
  EXPECT_GE(Session().UndoBytes(), made + picture) << "the picture replaced is held, once";
  EXPECT_LT(Session().UndoBytes(), made + picture + (size_t{64} << 10));
}

TEST_F(UndoTest, PastTheBudgetTheOldestStepsGoAndSaySo) {
  TLetrix& large = MakeLargePicture();
  // Room for one and a half large pictures: about 40 MB where each takes about 27 MB, so one
  // replaced picture fits and two do not.
  Session().History().SetBudget(PictureSize(large) * 3 / 2);
  ASSERT_TRUE(SetTitre("First"));
  const std::string first = DocumentBytes(Session());
  // The two steps are the change of margins and the first title.
  ASSERT_EQ(Session().History().Count(), 2);
  // This step has to hold the picture of "First" while the step before still holds the one before
  // that, about 54 MB together. Dropping the title step frees enough, but the margin step is older
  // and has to go with it, since steps can only be undone in order.
  ASSERT_TRUE(SetTitre("Second"));
  // Two pictures no longer shown would pass the budget: the steps holding
  // the older one went.
  EXPECT_EQ(Session().History().Count(), 1);
  EXPECT_TRUE(Status().contains("2 oldest undo steps were dropped")) << Status().toStdString();
  EXPECT_LE(Session().UndoBytes(), Session().History().Budget());

  Action("Undo").trigger();
  // Compared inside EXPECT_TRUE, so that a failure does not print two documents of many megabytes.
  EXPECT_TRUE(DocumentBytes(Session()) == first);
  EXPECT_FALSE(Session().History().CanUndo());
  // The document as opened lay before the two dropped steps, and no undo reaches it any more.
  EXPECT_TRUE(Session().IsModified()) << "the saved state cannot come back";

  // One megabyte is less than the replaced picture alone, so not even the newest step can be kept.
  Session().History().SetBudget(size_t{1} << 20);
  ASSERT_TRUE(SetTitre("Third"));
  EXPECT_EQ(Session().History().Count(), 0);
  EXPECT_TRUE(Status().contains("cannot be undone")) << Status().toStdString();
  EXPECT_EQ(Letrix("Letrix6").Titre(), "Third") << "the step is made all the same";
  EXPECT_TRUE(Session().IsModified());
}

TEST_F(UndoTest, UndoAndRedoGiveBackEachStepExactly) {
  designer::DesignSession& s = Session();
  const auto letrix = [this](const char* name) -> TLetrix& { return Letrix(name); };
  // Each step works on the document the steps before it left, so their order matters: "new titre"
  // writes to whatever is selected once "add" has been undone and redone, which has to be the
  // added picture. Components are looked up by name when a step runs, not when the table is built.
  const struct {
    const char* what;
    std::function<bool()> make;
  } steps[] = {
      {"render all", [&] { return s.RenderAll(); }},
      {"form caption", [&] { return s.SetPropertyText(*s.Root(), "Caption", "'Another'"); }},
      {"titre", [&] { return s.SetPropertyText(letrix("Letrix6"), "Titre", "'[?] Aide'"); }},
      {"font", [&] { return s.SetPropertyText(letrix("Letrix2"), "Font.Height", "-40"); }},
      {"titre cleared", [&] { return s.SetPropertyText(letrix("Letrix3"), "Titre", "''"); }},
      {"rename", [&] { return s.Rename(letrix("Letrix4"), "Banner"); }},
      {"move", [&] { return s.MoveTo(letrix("Letrix7"), 3, 5); }},
      {"client width", [&] { return s.SetPropertyText(*s.Root(), "ClientWidth", "300"); }},
      {"align", [&] { return s.SetPropertyText(Component("ListBox1"), "Align", "alTop"); }},
      {"remove", [&] { return s.Remove(letrix("Letrix8")); }},
      {"add", [&] { return s.AddLetrix(10, 20) != nullptr; }},
      {"new titre", [&] { return s.SetPropertyText(*s.Selected(), "Titre", "'New'"); }},
      {"remove the first", [&] { return s.Remove(letrix("Letrix1")); }},
  };
  // states[0] is the document as opened and states[i] the document after step i, so 13 steps give
  // 14 states.
  std::vector<std::string> states{DocumentBytes(s)};
  for (const auto& step : steps) {
    ASSERT_TRUE(step.make()) << step.what;
    states.push_back(DocumentBytes(s));
    // A step that changed nothing would let the undo and redo checks pass without testing
    // anything.
    ASSERT_NE(states.back(), states[states.size() - 2]) << step.what << " changed nothing";
    Action("Undo").trigger();
    // The new state has just been pushed, so the one before the step is second from the end.
    EXPECT_TRUE(DocumentBytes(s) == states[states.size() - 2]) << "undo " << step.what;
    Action("Redo").trigger();
    EXPECT_TRUE(DocumentBytes(s) == states.back()) << "redo " << step.what;
  }
  // And the whole way back and forth again.
  for (size_t i = states.size() - 1; i-- > 0;) {
    // The loop's test lowers i before the body runs: with 14 states the first undo is compared
    // with states[12] and the last with states[0].
    Action("Undo").trigger();
    EXPECT_TRUE(DocumentBytes(s) == states[i]) << "undo to state " << i;
  }
  // All steps are undone, so the history has to recognise the document as the opened one.
  EXPECT_FALSE(s.IsModified());
  for (size_t i = 1; i < states.size(); ++i) {
    Action("Redo").trigger();
    EXPECT_TRUE(DocumentBytes(s) == states[i]) << "redo to state " << i;
  }
}

TEST_F(UndoTest, UndoingAValueKeepsTheComponentsThemselves) {
  // Only the address is kept and compared. Another address after the undo would mean that the
  // component was built again, and pointers held elsewhere would no longer fit.
  TComponent* before = &Component("Letrix6");
  ASSERT_TRUE(SetTitre("Other"));
  Action("Undo").trigger();
  EXPECT_EQ(&Component("Letrix6"), before) << "values are written back, nothing is read anew";
  EXPECT_EQ(Letrix("Letrix6").Titre(), "[+] Help");
}

// A picture nested in a list box, an inherited entry with a child position:
// each removal, rename and value comes back written exactly as it was.
TEST_F(UndoTest, NestingAndEntriesComeBackExactly) {
  const std::string path = Path("Nested.txt");
  // The accented letters are written as single Windows-1252 bytes, and each escape ends where it
  // should because no hexadecimal digit follows it.
  design::WriteFileSafely(
      path,
      "object Form1: TForm1\n  ClientHeight = 200\n  ClientWidth = 300\n"
      "  object ListBox1: TListBox\n    Left = 10\n    Top = 10\n    Width = 200\n    Height = 150\n"
      "    object Letrix1: TLetrix\n      Left = 4\n      Titre = 'dedans'\n    end\n  end\n"
      "  inherited Letrix2: TLetrix [2]\n    Left = 50\n    Titre = 'h\xE9rit\xE9'\n  end\n"
      "  object Timer1: TTimer\n    Left = 250\n  end\nend\n");
  ASSERT_TRUE(Window().OpenFile(path));
  designer::DesignSession& s = Session();
  // Rendered before the first state is taken, so the pictures belong to every state compared and
  // no step is charged with making them.
  ASSERT_TRUE(s.RenderAll());
  const struct {
    const char* what;
    std::function<bool()> make;
  } steps[] = {
      {"remove the list box", [&] { return s.Remove(Component("ListBox1")); }},
      {"rename the inherited", [&] { return s.Rename(Component("Letrix2"), "Heir"); }},
      {"move the nested", [&] { return s.MoveTo(Component("Letrix1"), 7, 9); }},
      {"remove the nested", [&] { return s.Remove(Component("Letrix1")); }},
      {"paste beside", [&] { return s.Paste(designer::ComponentText(Component("Heir")), 8, 8) != nullptr; }},
  };
  std::vector<std::string> states{DocumentBytes(s)};
  for (const auto& step : steps) {
    ASSERT_TRUE(step.make()) << step.what;
    states.push_back(DocumentBytes(s));
    Action("Undo").trigger();
    EXPECT_TRUE(DocumentBytes(s) == states[states.size() - 2]) << "undo " << step.what;
    Action("Redo").trigger();
    EXPECT_TRUE(DocumentBytes(s) == states.back()) << "redo " << step.what;
    // Made a std::string first, because comparing two char pointers with == would compare
    // addresses.
    if (std::string(step.what) == "remove the list box") {
      Action("Undo").trigger();  // keep the list box for what follows
      // The removal is undone for good, so its state goes too and the last entry is the current
      // document again. Otherwise the undo of the next step, the rename, would be compared with a
      // document that lacks the list box.
      states.pop_back();
    }
  }
}
