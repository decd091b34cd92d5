// Window layer: font substitutes for Qt's widgets.
#include <letrix/window/widget_fonts.h>

#include <QFont>

#include <letrix/graphics/face_substitutes.h>

void LoadWidgetFontSubstitutions() {
  for (const FontSubstitute& s : FontSubstitutes()) QFont::insertSubstitution(s.face, s.by);
}
