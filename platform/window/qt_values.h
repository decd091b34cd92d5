#pragma once
// The platform's texts, rectangles, colours and fonts as Qt's widgets and
// dialogs take them.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <letrix/core/win1252.h>
#include <letrix/graphics/canvas.h>
#include <letrix/graphics/color.h>
#include <letrix/graphics/font.h>

// Windows-1252 text as Unicode.
QString ToQString(const AnsiString& text);
QRect ToQRect(const TRect& rect);

// A system colour is given as this system's current colour.
QColor ToQColor(TColor color);
// The face, the height in pixels and the style; colour and pitch are not a
// QFont's.
QFont ToQFont(const TFont& font);
// The same, drawn unsmoothed and fully hinted, as the platform draws all text.
QFont ToUnsmoothedQFont(const TFont& font);
