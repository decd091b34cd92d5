/*
 * Feeds ClassRegistry the descriptions of the form, image, list box and timer classes, in that
 * order.
 */
#include "forms/standard_classes.h"

#include "controls/image.h"
#include "controls/listbox.h"
#include "controls/timer.h"
#include "forms/form.h"

void RegisterStandardClasses() {
  for (const ClassInfo* cls :
       {&TForm::StaticClass(), &TImage::StaticClass(), &TListBox::StaticClass(), &TTimer::StaticClass()})
    ClassRegistry::Register(*cls);
}
