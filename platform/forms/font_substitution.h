#pragma once
// The platform's font substitutes: faces the window descriptions name but
// this system lacks, mapped to installed faces of the same character, for
// our text engine and for Qt's widgets alike.
void LoadFontSubstitutions();
// The same for the widgets Qt draws text in.
void LoadWidgetFontSubstitutions();
