/*
 * Converts colours and fonts between the platform's types and Qt's, in both directions. A font on
 * its way back becomes a list of assignments to sub-properties.
 */
#include "qt_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/ident_table.h"
#include "value_text.h"

namespace designer {

QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

// The sign of the height is lost here: 13 and -13 both give 13 pixels, and PixelHeight returns -13
// for either. A height of 0 becomes 1, as Qt takes no smaller pixel size.
QFont ToQFont(const TFont& font) {
  QFont result(QString::fromStdString(Win1252ToUtf8(font.Name())));
  // A negative height is the character height without internal leading,
  // which is what Qt calls the pixel size.
  result.setPixelSize(std::max(1, std::abs(font.Height())));
  result.setBold((font.Style() & fsBold) != 0);
  result.setItalic((font.Style() & fsItalic) != 0);
  result.setUnderline((font.Style() & fsUnderline) != 0);
  result.setStrikeOut((font.Style() & fsStrikeOut) != 0);
  return result;
}

namespace {
int PixelHeight(const QFont& font) {
  // Qt reports -1 as the pixel size of a font set in points; such a size is rounded to whole
  // points, then scaled by pixels per inch over 72.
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
  // An entry's value is a bit number, not a mask: value 2 tests the mask 4.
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
