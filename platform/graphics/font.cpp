/*
 * Holds a font's values, publishes them as properties and converts between points and pixels.
 * Setters call Changed only after storing a value that differs, so OnChange handlers already see
 * the new state. Height is the measure kept; Size is worked out from it and FPixelsPerInch at each
 * call, so a new pixels-per-inch value alters the points reported but not the height.
 */
#include <letrix/graphics/font.h>

#include <array>
#include <cstdlib>
#include <tuple>

#include <letrix/core/class_info.h>
#include <letrix/core/exceptions.h>
#include <letrix/graphics/color_property.h>

// Works on magnitudes and restores the sign last, so halves move away from zero: 5 * 1 / 2 gives
// (5 + 1) / 2 = 3, and -5 gives -3. A zero denominator yields -1.
int64_t WideMulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const int64_t product = int64_t{number} * numerator;
  const int64_t half = std::abs(int64_t{denominator}) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  const int64_t magnitude = (std::abs(product) + half) / std::abs(int64_t{denominator});
  return negative ? -magnitude : magnitude;
}

int MulDiv(int number, int numerator, int denominator) {
  return static_cast<int>(WideMulDiv(number, numerator, denominator));
}

namespace {
// Bit positions, not masks: fsUnderline is 2 here and 1 << 2 in TFontStyle.
constexpr std::array<IdentEntry, 4> kStyles = {
    {{0, "fsBold"}, {1, "fsItalic"}, {2, "fsUnderline"}, {3, "fsStrikeOut"}}};
constexpr std::array<IdentEntry, 3> kPitches = {{{0, "fpDefault"}, {1, "fpVariable"}, {2, "fpFixed"}}};
}  // namespace

const IdentTable& TFont::StyleIdents() {
  static const IdentTable table("TFontStyle", kStyles);
  return table;
}

const IdentTable& TFont::PitchIdents() {
  static const IdentTable table("TFontPitch", kPitches);
  return table;
}

const ClassInfo& TFont::StaticClass() {
  static const ClassInfo info(
      "TFont", &TPersistent::StaticClass(), nullptr,
      {
          prop::Color<TFont>("Color", &TFont::Color, &TFont::SetColor, Stored::Always()),
          prop::Integer<TFont>("Height", &TFont::Height, &TFont::SetHeight, Stored::Always()),
          prop::String<TFont>("Name", &TFont::Name, &TFont::SetName, Stored::Always()),
          prop::Enum<TFont, TFontPitch>("Pitch", PitchIdents(), &TFont::Pitch, &TFont::SetPitch, Stored::Default(0)),
          prop::Integer<TFont>("Size", &TFont::Size, &TFont::SetSize, Stored::Never()),
          prop::Set<TFont>("Style", StyleIdents(), &TFont::Style, &TFont::SetStyle, Stored::Always()),
      });
  return info;
}

TFont::TFont()
    : FName("MS Sans Serif"),
      FHeight(-MulDiv(8, kScreenPixelsPerInch, 72)),
      FColor(clWindowText),
      FPixelsPerInch(kScreenPixelsPerInch) {}

void TFont::Changed() {
  if (OnChange) OnChange(this);
}

void TFont::SetName(const AnsiString& name) {
  if (name.empty()) return;
  // Cut before comparing, so a long name that differs only past the limit does not notify.
  const AnsiString cut = name.substr(0, kMaxFontName);
  if (cut == FName) return;
  FName = cut;
  Changed();
}

void TFont::SetHeight(int height) {
  if (height == FHeight) return;
  FHeight = height;
  Changed();
}

// At 96 pixels per inch, 8 points give 10.67, so height -11, which reads back as 8.25, rounded to
// 8. A positive height gives a negative size.
int TFont::Size() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }

void TFont::SetSize(int points) { SetHeight(-MulDiv(points, FPixelsPerInch, 72)); }

void TFont::SetColor(TColor color) {
  if (color == FColor) return;
  FColor = color;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  if (style == FStyle) return;
  FStyle = style;
  Changed();
}

void TFont::SetPitch(TFontPitch pitch) {
  if (pitch == FPitch) return;
  FPitch = pitch;
  Changed();
}

void TFont::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TFont*>(source);
  if (other == nullptr) return TPersistent::Assign(source);
  // Face, height, pitch and style travel as one unit and notify once.
  if (std::tie(FName, FHeight, FPitch, FStyle) !=
      std::tie(other->FName, other->FHeight, other->FPitch, other->FStyle)) {
    std::tie(FName, FHeight, FPitch, FStyle) = std::tie(other->FName, other->FHeight, other->FPitch, other->FStyle);
    Changed();
  }
  // Notifies separately from the block above, and the resizing below may notify once more.
  // FPixelsPerInch itself is not copied: height -13 at 120 is 8 points, which becomes -11 at 96.
  SetColor(other->FColor);
  // A font made for another screen keeps its point size, not its pixels.
  if (other->FPixelsPerInch != FPixelsPerInch) SetSize(other->Size());
}
