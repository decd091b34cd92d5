/*
 * Runs the demonstration window: a timer moves one picture across it as a banner, one click
 * handler shows or hides the list box, and another tells whether the clicked picture's font is
 * installed. StaticClass ties handlers and component fields to names. FormCreate fills
 * InstalledFonts and FormDestroy frees it, so the font check works only between the two.
 */
#include "Unit1.h"

#include <letrix/forms/screen.h>
#include <letrix/window/dialogs.h>

TForm1* Form1 = nullptr;
TStringList* InstalledFonts = nullptr;

namespace {
// Windows-1252: \xE9 is é, \xEA is ê.
const AnsiString kInstalledStart =
    "Heureux utilisateur, vous avez l' \xE9"
    "criture : \"";
// Split after the last \xE9 because a hex escape takes in every hex digit that follows: unsplit,
// the c of "criture" would make it \xE9c, too large for a char.
const AnsiString kMissingStart =
    "D\xE9sol\xE9, vous n'avez pas l'\xE9"
    "criture : \"";
const AnsiString kLineEnd = "\"\r\n";
const AnsiString kInstalledEnd = "       mais dans tous les cas nous pourrions afficher ceci !";
const AnsiString kMissingEnd =
    "mais nous pouvons quand m\xEA"
    "me afficher ceci !!!";
const AnsiString kCaption = "Cliquez sur chacune des images";
constexpr int kBannerStep = 10;
}  // namespace

const ClassInfo& TForm1::StaticClass() {
  // The quoted names are matched against the window's description, so renaming one here means
  // renaming it there too.
  static const ClassInfo info("TForm1", &TForm::StaticClass(), nullptr, {},
                              {
                                  Method("Timer1Timer", &TForm1::Timer1Timer),
                                  Method("FormCreate", &TForm1::FormCreate),
                                  Method("FormDestroy", &TForm1::FormDestroy),
                                  Method("Letrix6Click", &TForm1::Letrix6Click),
                                  Method("Letrix2Click", &TForm1::Letrix2Click),
                              },
                              {
                                  Field("Letrix1", &TForm1::Letrix1),
                                  Field("Letrix2", &TForm1::Letrix2),
                                  Field("Letrix3", &TForm1::Letrix3),
                                  Field("Letrix4", &TForm1::Letrix4),
                                  Field("Letrix5", &TForm1::Letrix5),
                                  Field("Letrix6", &TForm1::Letrix6),
                                  Field("Letrix7", &TForm1::Letrix7),
                                  Field("Letrix8", &TForm1::Letrix8),
                                  Field("Letrix9", &TForm1::Letrix9),
                                  Field("ListBox1", &TForm1::ListBox1),
                                  Field("Timer1", &TForm1::Timer1),
                              });
  return info;
}

bool IsFontInList(const AnsiString& name, const TStringList* list) {
  bool found = false;
  for (int i = 0; i < list->Count(); ++i)
    if ((*list)[i] == name) found = true;
  return found;
}

// The banner moves left while the window is active and re-enters at the
// right edge once it has wholly left at the left.
void TForm1::Timer1Timer(TObject*) {
  if (!Active()) return;
  const int left = Letrix1->Left();
  const int width = Letrix1->Width();
  // The test is strict: a banner 300 wide at -300 gives 0 and still moves, to -310; the next tick
  // sees -10 and puts it at the right edge.
  if (left + width < 0) Letrix1->SetLeft(ClientWidth());
  else Letrix1->SetLeft(left - kBannerStep);
}

void TForm1::FormCreate(TObject*) {
  InstalledFonts = new TStringList;
  InstalledFonts->Assign(Screen.Fonts());
  SetCaption(kCaption);
}

void TForm1::FormDestroy(TObject*) {
  delete InstalledFonts;
  InstalledFonts = nullptr;
}

void TForm1::Letrix6Click(TObject*) { ListBox1->SetVisible(!ListBox1->Visible()); }

void TForm1::Letrix2Click(TObject* sender) {
  // Read from the sender, not from Letrix2, so the handler can serve any TLetrix picture bound to
  // it.
  const AnsiString name = As<TLetrix>(sender)->Font()->Name();
  // Both start texts open a quotation mark that kLineEnd closes, so the font name stands in quotes
  // at the end of the first line.
  if (IsFontInList(name, InstalledFonts)) ShowMessage(kInstalledStart + name + kLineEnd + kInstalledEnd);
  else ShowMessage(kMissingStart + name + kLineEnd + kMissingEnd);
}
