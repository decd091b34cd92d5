/*
 * Turns colours and fonts as Qt holds them into the platform's colour numbers and into assignments
 * to a font's sub-properties.
 */
#include "dialog_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/ident_table.h"
#include "value_text.h"

namespace designer {

// Alpha is dropped. Red sits in the low byte, so pure blue gives 16711680.
TColor FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

namespace {
int PixelHeight(const QFont& font) {
  // A font sized in points reports a pixel size of -1. Both ways give a negative height: at 96
  // pixels per inch, 12 points would become -16.
  if (font.pixelSize() > 0) return -font.pixelSize();
  return -MulDiv(static_cast<int>(std::lround(font.pointSizeF())), kScreenPixelsPerInch, 72);
}

std::vector<std::string> StyleNames(const QFont& font) {
  TFontStyles bits = 0;
  if (font.bold()) bits |= fsBold;
  if (font.italic()) bits |= fsItalic;
  if (font.underline()) bits |= fsUnderline;
  if (font.strikeOut()) bits |= fsStrikeOut;
  std::vector<std::string> names;
  for (const IdentEntry& e : TFont::StyleIdents().Entries())
    if (bits & (1u << e.value)) names.emplace_back(e.name);
  return names;
}
}  // namespace

std::vector<Assignment> FontAssignments(const QFont& font, const std::string& prefix) {
  return {
      {prefix + ".Name", stream::Value::Str(ToAnsiStrict(font.family()))},
      {prefix + ".Height", stream::Value::Integer(PixelHeight(font))},
      {prefix + ".Style", stream::Value::SetOf(StyleNames(font))},
  };
}

}  // namespace designer
