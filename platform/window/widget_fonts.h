#pragma once
// Window layer: the platform's font substitutes (font_substitution.h) for
// the widgets Qt draws text in.
void LoadWidgetFontSubstitutions();
