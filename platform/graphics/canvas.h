#pragma once
// TCanvas: drawing on a TBitmap with the platform's pixel rules. Text is
// measured and drawn by one engine (FreeType with fontconfig), unsmoothed.
#include <string>

#include <letrix/graphics/color.h>
#include <letrix/graphics/font.h>

class TBitmap;

enum class TBrushStyle : uint8_t { bsSolid, bsClear };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TPen {
  TColor Color = clBlack;
};

struct TRect {
  int Left, Top, Right, Bottom;
};

class TCanvas {
 public:
  explicit TCanvas(TBitmap& bitmap);

  TFont& Font() { return FFont; }
  void SetFont(const TFont& font) { FFont.Assign(&font); }
  TBrush& Brush() { return FBrush; }
  TPen& Pen() { return FPen; }

  // Sum of the advances of the characters, no kerning; 0 when it fails.
  int TextWidth(const AnsiString& text);
  // Ascent plus descent of the font at its size; 0 when it fails.
  int TextHeight(const AnsiString& text);
  // Fills left <= x < right, top <= y < bottom with the brush (unless clear).
  void FillRect(const TRect& r);
  // Outline with the pen at x = left, x = right - 1, y = top, y = bottom - 1;
  // the inside is filled with the brush unless the brush is clear.
  void Rectangle(int left, int top, int right, int bottom);
  void MoveTo(int x, int y);
  // From the current point to (x, y), the end point excluded.
  void LineTo(int x, int y);
  // The top-left of the text's cell at (x, y), in the font's colour; with a
  // solid brush the cell is filled first.
  void TextOut(int x, int y, const AnsiString& text);

 private:
  TBitmap& FBitmap;
  TFont FFont;
  TBrush FBrush;
  TPen FPen;
  int FPenX = 0;
  int FPenY = 0;
};
