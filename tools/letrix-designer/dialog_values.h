#pragma once
// Between the platform's colours and fonts and what Qt's colour and font
// dialogs take and give.
#include <vector>

#include <QColor>
#include <QFont>

#include "window/qt_values.h"
#include "design_session.h"
#include "graphics/font.h"

namespace designer {

// ToQColor and ToQFont come from the window layer.
TColor FromQColor(const QColor& color);

// What a font chosen in the dialog changes, as sub-properties of prefix
// ("Font"): Name, Height, Style. Throws EConvertError for a face name that
// Windows-1252 cannot hold.
std::vector<Assignment> FontAssignments(const QFont& font, const std::string& prefix);

}  // namespace designer
