#pragma once
// The platform's font substitutes: faces the window descriptions name but
// this system lacks, mapped to installed faces of the same character, both
// for our text engine and for Qt's widgets.
void LoadFontSubstitutions();
