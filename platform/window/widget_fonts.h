#pragma once
// Window layer: the platform's font substitutes (graphics/face_substitutes.h) for
// the widgets Qt draws text in.
void LoadWidgetFontSubstitutions();
