#pragma once
// Between the platform's colours and fonts and what Qt's colour and font
// dialogs take and give.
#include <vector>

#include <QColor>
#include <QFont>

#include "design_session.h"
#include "graphics/font.h"

namespace designer {

// A system colour is shown as this system's current colour.
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// The face, the height in pixels and the style; the colour and pitch are
// not the font dialog's.
QFont ToQFont(const TFont& font);
// What a font chosen in the dialog changes, as sub-properties of prefix
// ("Font"): Name, Height, Style. Throws EConvertError for a face name that
// Windows-1252 cannot hold.
std::vector<Assignment> FontAssignments(const QFont& font, const std::string& prefix);

}  // namespace designer
