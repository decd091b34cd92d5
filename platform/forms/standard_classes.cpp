/*
 * Hands the class descriptions of the form, three visible controls and the timer to the class
 * registry, one call for each.
 */
#include <letrix/forms/standard_classes.h>

#include <letrix/controls/image.h>
#include <letrix/controls/label.h>
#include <letrix/controls/listbox.h>
#include <letrix/controls/timer.h>
#include <letrix/forms/form.h>

void RegisterStandardClasses() {
  for (const ClassInfo* cls : {&TForm::StaticClass(), &TImage::StaticClass(), &TLabel::StaticClass(),
                               &TListBox::StaticClass(), &TTimer::StaticClass()})
    ClassRegistry::Register(*cls);
}
