#pragma once
// TFont: a font description. It raises OnChange only when a value really
// changes; Assign copies values, never the object.
#include <cstdint>

#include <letrix/core/object.h>
#include <letrix/core/win1252.h>
#include <letrix/graphics/color.h>

enum TFontStyle : uint32_t { fsBold = 1u << 0, fsItalic = 1u << 1, fsUnderline = 1u << 2, fsStrikeOut = 1u << 3 };
using TFontStyles = uint32_t;  // bits of TFontStyle
enum class TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };

constexpr int kMaxFontName = 31;  // TFontName
// The platform's pixels per inch for screens and new fonts.
constexpr int kScreenPixelsPerInch = 96;

int MulDiv(int number, int numerator, int denominator);  // rounds to nearest, halves away from zero
// The same in 64 bits, where the result need not fit an int.
int64_t WideMulDiv(int number, int numerator, int denominator);

class TFont : public TPersistent {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }

  TFont();  // "MS Sans Serif", 8 points at the screen's pixels per inch, clWindowText

  const AnsiString& Name() const { return FName; }
  void SetName(const AnsiString& name);  // an empty name is ignored; cut to 31 characters
  int Height() const { return FHeight; }
  void SetHeight(int height);
  int Size() const;  // points
  void SetSize(int points);
  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles style);
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch pitch);
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int ppi) { FPixelsPerInch = ppi; }

  void Assign(const TPersistent* source) override;

  TNotifyEvent OnChange;

  static const IdentTable& StyleIdents();
  static const IdentTable& PitchIdents();

 private:
  void Changed();

  AnsiString FName;
  int FHeight;
  TColor FColor;
  TFontStyles FStyle = 0;
  TFontPitch FPitch = TFontPitch::fpDefault;
  int FPixelsPerInch;
};
