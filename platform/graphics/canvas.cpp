/*
 * Draws into the bitmap it was made for, keeping the font, brush, pen and current point between
 * calls. Shapes become raster fills or single plotted points, their colours resolved at each draw,
 * while text goes to the text engine.
 */
#include <letrix/graphics/canvas.h>

#include <cstdlib>
#include <utility>

#include <letrix/graphics/bitmap.h>
#include <letrix/graphics/raster.h>
#include <letrix/graphics/text_engine.h>

TCanvas::TCanvas(TBitmap& bitmap) : FBitmap(bitmap) {}

int TCanvas::TextWidth(const AnsiString& text) { return text::TextWidth(FFont, text); }

// The cell height is the font's, whatever the text.
int TCanvas::TextHeight(const AnsiString&) { return text::TextHeight(FFont); }

void TCanvas::FillRect(const TRect& r) {
  if (FBrush.Style == TBrushStyle::bsClear) return;
  raster::Fill(FBitmap, r.Left, r.Top, r.Right, r.Bottom, ColorToRGB(FBrush.Color));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return;
  const int64_t l = left, t = top, r = right, b = bottom;
  // From 10 to 14 the pen takes columns 10 and 13, the brush 11 and 12.
  if (FBrush.Style == TBrushStyle::bsSolid) raster::Fill(FBitmap, l + 1, t + 1, r - 1, b - 1, ColorToRGB(FBrush.Color));
  const TColor pen = ColorToRGB(FPen.Color);
  raster::Fill(FBitmap, l, t, r, t + 1, pen);
  raster::Fill(FBitmap, l, b - 1, r, b, pen);
  raster::Fill(FBitmap, l, t, l + 1, b, pen);
  raster::Fill(FBitmap, r - 1, t, r, b, pen);
}

void TCanvas::MoveTo(int x, int y) {
  FPenX = x;
  FPenY = y;
}

// Bresenham's line; the loop stops before plotting the end point.
void TCanvas::LineTo(int x, int y) {
  const TColor pen = ColorToRGB(FPen.Color);
  int64_t px = FPenX, py = FPenY;
  const int64_t dx = std::llabs(int64_t{x} - px), dy = -std::llabs(int64_t{y} - py);
  const int sx = px < x ? 1 : -1, sy = py < y ? 1 : -1;
  // From (0, 0) to (4, 2) err starts at 4 - 2 = 2, and the points plotted are (0, 0), (1, 1), (2,
  // 1) and (3, 2).
  int64_t err = dx + dy;
  while (px != x || py != y) {
    raster::Plot(FBitmap, px, py, pen);
    // Taken once for both tests, so that one turn can step diagonally.
    const int64_t twice = 2 * err;
    if (twice >= dy) {
      err += dy;
      px += sx;
    }
    if (twice <= dx) {
      err += dx;
      py += sy;
    }
  }
  // The next LineTo starts here and plots the point left out.
  MoveTo(x, y);
}

void TCanvas::TextOut(int x, int y, const AnsiString& text) {
  if (FBrush.Style == TBrushStyle::bsSolid)
    raster::Fill(FBitmap, x, y, int64_t{x} + TextWidth(text), int64_t{y} + TextHeight(text), ColorToRGB(FBrush.Color));
  text::DrawText(FBitmap, x, y, FFont, text);
}
