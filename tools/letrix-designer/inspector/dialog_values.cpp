/*
 * Packs a QColor's red, green and blue into a TColor; alpha is dropped.
 */
#include "inspector/dialog_values.h"

namespace designer {

TColor FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

}  // namespace designer
