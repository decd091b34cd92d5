#pragma once
// Pixel writing shared by the canvas and the text engine. Coordinates are
// 64-bit so that callers may add sizes and offsets without overflow; all
// writes are clipped to the bitmap.
#include <cstdint>

#include <letrix/graphics/bitmap.h>
#include <letrix/graphics/color.h>

namespace raster {

// The part of [begin, end) that lies in [0, size).
struct Span {
  int Begin = 0;
  int End = 0;
  bool Empty() const { return Begin >= End; }
};
Span Clip(int64_t begin, int64_t end, int size);

// Writes an explicit RGB colour into one pixel of a scan line.
inline void Put(uint8_t* pixel, TColor rgb) {
  pixel[0] = static_cast<uint8_t>(GetRValue(rgb));
  pixel[1] = static_cast<uint8_t>(GetGValue(rgb));
  pixel[2] = static_cast<uint8_t>(GetBValue(rgb));
}

// Fills left <= x < right, top <= y < bottom with an explicit RGB colour.
void Fill(TBitmap& bitmap, int64_t left, int64_t top, int64_t right, int64_t bottom, TColor rgb);
void Plot(TBitmap& bitmap, int64_t x, int64_t y, TColor rgb);

}  // namespace raster
