#pragma once
// Between the platform's colours and what Qt's colour dialog gives.
#include <QColor>

#include <letrix/graphics/color.h>
#include <letrix/window/qt_values.h>

namespace designer {

// ToQColor comes from the window layer.
TColor FromQColor(const QColor& color);

}  // namespace designer
