#pragma once
// The platform's colours and fonts as Qt's widgets and dialogs take them.
#include <QColor>
#include <QFont>

#include "graphics/color.h"
#include "graphics/font.h"

// A system colour is given as this system's current colour.
QColor ToQColor(TColor color);
// The face, the height in pixels and the style; colour and pitch are not a
// QFont's.
QFont ToQFont(const TFont& font);
