#include "graphics/raster.h"

#include <algorithm>

namespace raster {

Span Clip(int64_t begin, int64_t end, int size) {
  return {static_cast<int>(std::clamp<int64_t>(begin, 0, size)), static_cast<int>(std::clamp<int64_t>(end, 0, size))};
}

void Fill(TBitmap& bitmap, int64_t left, int64_t top, int64_t right, int64_t bottom, TColor rgb) {
  const Span xs = Clip(left, right, bitmap.Width());
  const Span ys = Clip(top, bottom, bitmap.Height());
  if (xs.Empty() || ys.Empty()) return;
  for (int y = ys.Begin; y < ys.End; ++y) {
    uint8_t* row = bitmap.ScanLine(y);
    for (int x = xs.Begin; x < xs.End; ++x) Put(row + 3 * x, rgb);
  }
}

void Plot(TBitmap& bitmap, int64_t x, int64_t y, TColor rgb) {
  if (x < 0 || y < 0 || x >= bitmap.Width() || y >= bitmap.Height()) return;
  Put(bitmap.ScanLine(static_cast<int>(y)) + 3 * x, rgb);
}

}  // namespace raster
