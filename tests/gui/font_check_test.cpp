// The installed-font check: the two French messages, byte for byte, and the
// exact comparison against the list taken at start.
#include "demo_fixture.h"
#include "demo_layout.h"
#include <letrix/forms/screen.h>
#include <letrix/window/application.h>

namespace {

// Drives the check through the window first: each test puts a known list in InstalledFonts or
// Screen.Fonts, triggers Letrix2Click by a click or a direct call, and reads the message from
// FBoxes, which is cleared before each trigger. The last test calls IsFontInList without a window.
const AnsiString kInstalled =
    "Heureux utilisateur, vous avez l' \xE9"
    "criture : \"Monotype Corsiva\"\r\n"
    "       mais dans tous les cas nous pourrions afficher ceci !";
// The literal breaks off before "criture" because c is a hexadecimal digit, which the compiler
// would otherwise take into the \xE9 escape.
const AnsiString kMissing =
    "D\xE9sol\xE9, vous n'avez pas l'\xE9"
    "criture : \"Monotype Corsiva\"\r\n"
    "mais nous pouvons quand m\xEA"
    "me afficher ceci !!!";

const QPoint kBonjour{75, 85};  // Letrix2, on top there

// fonts serves both as the list to install and as the list expected afterwards; message points at
// one of the two constants above.
struct ListCase {
  const char* what;
  std::vector<AnsiString> fonts;
  const AnsiString* message;
};

using FontCheck = DemoWindowTest;

TEST_F(FontCheck, TheMessageSaysWhetherTheNameStandsInTheListExactly) {
  ShowActive();
  const std::vector<ListCase> cases = {
      {"once", {"Arial", "Monotype Corsiva"}, &kInstalled},
      {"twice", {"Monotype Corsiva", "Symbol", "Monotype Corsiva"}, &kInstalled},
      {"empty list", {}, &kMissing},
      {"other case", {"monotype corsiva", "MONOTYPE CORSIVA"}, &kMissing},
      {"trailing space", {"Monotype Corsiva "}, &kMissing},
      {"shorter or longer", {"Monotype", "Monotype Corsiva Bold"}, &kMissing},
  };
  for (const ListCase& c : cases) {
    FBoxes.clear();
    InstalledFonts->SetStrings(c.fonts);
    Click(kBonjour);
    // Exactly one box, even when the name stands in the list twice; the assertion also guards the
    // index on the next line.
    ASSERT_EQ(FBoxes.size(), 1u) << c.what;
    EXPECT_EQ(FBoxes[0].text, *c.message) << c.what;
    EXPECT_EQ(InstalledFonts->Strings(), c.fonts) << c.what << ": the check changes nothing";
  }
  // 16 is the length of "Monotype Corsiva", 109 the rest, with one byte for each accented letter
  // and two for each line end.
  EXPECT_EQ(kInstalled.size(), 109u + 16u);
  EXPECT_EQ(kMissing.size(), 87u + 16u);
}

TEST_F(FontCheck, AnEmptyScreenFontListGivesTheSecondMessageForEverySample) {
  const std::vector<AnsiString> saved = Screen.Fonts()->Strings();
  Application.DestroyComponents();
  Screen.Fonts()->Clear();
  Application.CreateForm(Form1);
  // The form made its own copy while being created, so the shared list can be put back at once,
  // before an assertion could leave the test early.
  Screen.Fonts()->SetStrings(saved);
  ShowActive();
  for (const StoredChild& s : kStoredPictures) {
    if (std::string(s.onClick) != "Letrix2Click") continue;
    FBoxes.clear();
    TLetrix* sample = Picture(s.name);
    // Calling the handler directly reaches every sample, whether or not another picture covers it.
    Form1->Letrix2Click(sample);
    ASSERT_EQ(FBoxes.size(), 1u) << s.name;
    EXPECT_EQ(FBoxes[0].text,
              "D\xE9sol\xE9, vous n'avez pas l'\xE9"
              "criture : \"" +
                  AnsiString(s.fontName) +
                  "\"\r\nmais nous pouvons quand m\xEA"
                  "me afficher ceci !!!")
        << s.name;
  }
}

TEST_F(FontCheck, ASenderThatIsNoPictureFailsTheClassTestBeforeAnyMessage) {
  EXPECT_THROW(Form1->Letrix2Click(Form1->Timer1), EInvalidCast);
  EXPECT_TRUE(FBoxes.empty());
}

TEST(IsFontInList, ComparesEveryEntryExactly) {
  TStringList list;
  EXPECT_FALSE(IsFontInList("Arial", &list));
  list.SetStrings({"Arial", "Times New Roman", "Arial"});
  EXPECT_TRUE(IsFontInList("Arial", &list));
  EXPECT_TRUE(IsFontInList("Times New Roman", &list));
  EXPECT_FALSE(IsFontInList("arial", &list));
  EXPECT_FALSE(IsFontInList("Times", &list));
  EXPECT_FALSE(IsFontInList("", &list));
}

}  // namespace
