/*
 * Stateless conversions from the platform's values to Qt's, where ToQFont takes its face name
 * through ToQString and ToUnsmoothedQFont starts from ToQFont.
 */
#include <letrix/window/qt_values.h>

#include <algorithm>
#include <cstdlib>

QString ToQString(const AnsiString& text) { return QString::fromStdString(Win1252ToUtf8(text)); }

// QRect takes a width and height, not a second corner: Left 10 and Right 50 give 40.
QRect ToQRect(const TRect& rect) { return {rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top}; }

QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

// Heights of -13 and 13 both give 13 pixels; 0 gives 1, as Qt refuses a pixel size below 1.
QFont ToQFont(const TFont& font) {
  QFont result(ToQString(font.Name()));
  // A negative height is the character height without internal leading,
  // which is what Qt calls the pixel size.
  result.setPixelSize(std::max(1, std::abs(font.Height())));
  result.setBold((font.Style() & fsBold) != 0);
  result.setItalic((font.Style() & fsItalic) != 0);
  result.setUnderline((font.Style() & fsUnderline) != 0);
  result.setStrikeOut((font.Style() & fsStrikeOut) != 0);
  return result;
}

QFont ToUnsmoothedQFont(const TFont& font) {
  QFont result = ToQFont(font);
  result.setStyleStrategy(QFont::NoAntialias);
  result.setHintingPreference(QFont::PreferFullHinting);
  return result;
}
