// Window layer: font substitutes for Qt's widgets.
#include "window/widget_fonts.h"

#include <QFont>

#include "graphics/face_substitutes.h"

void LoadWidgetFontSubstitutions() {
  for (const FontSubstitute& s : FontSubstitutes()) QFont::insertSubstitution(s.face, s.by);
}
