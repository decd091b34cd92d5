#pragma once
// The unit Unit1: the main window TForm1, its handlers, and the list of
// installed font names that the sample pictures are checked against.
#include <letrix/component/Letrix.h>
#include <letrix/controls/listbox.h>
#include <letrix/controls/timer.h>
#include <letrix/core/string_list.h>
#include <letrix/forms/form.h>

class TForm1 : public TForm {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }
  using TForm::TForm;

  // Published fields, set by the reader to the components of the same name.
  TLetrix* Letrix1 = nullptr;
  TLetrix* Letrix2 = nullptr;
  TLetrix* Letrix3 = nullptr;
  TLetrix* Letrix4 = nullptr;
  TLetrix* Letrix5 = nullptr;
  TLetrix* Letrix6 = nullptr;
  TLetrix* Letrix7 = nullptr;
  TLetrix* Letrix8 = nullptr;
  TLetrix* Letrix9 = nullptr;
  TListBox* ListBox1 = nullptr;
  TTimer* Timer1 = nullptr;

  // Published methods, bound by name to the events of the description.
  void Timer1Timer(TObject* sender);
  void FormCreate(TObject* sender);
  void FormDestroy(TObject* sender);
  void Letrix6Click(TObject* sender);
  void Letrix2Click(TObject* sender);
};

extern TForm1* Form1;
extern TStringList* InstalledFonts;

// True when at least one entry of list equals name exactly.
bool IsFontInList(const AnsiString& name, const TStringList* list);
