#include <letrix/graphics/raster.h>

#include <algorithm>
#include <cstring>

namespace raster {

Span Clip(int64_t begin, int64_t end, int size) {
  return {static_cast<int>(std::clamp<int64_t>(begin, 0, size)), static_cast<int>(std::clamp<int64_t>(end, 0, size))};
}

// The first row's span pixel by pixel, the other rows' spans copies of it.
// The whole bitmap is TBitmap::Fill's, which need not make it white first.
void Fill(TBitmap& bitmap, int64_t left, int64_t top, int64_t right, int64_t bottom, TColor rgb) {
  const Span xs = Clip(left, right, bitmap.Width());
  const Span ys = Clip(top, bottom, bitmap.Height());
  if (xs.Empty() || ys.Empty()) return;
  const bool whole = xs.Begin == 0 && xs.End == bitmap.Width() && ys.Begin == 0 && ys.End == bitmap.Height();
  if (whole) return bitmap.Fill(rgb);
  const size_t spanBytes = 3 * static_cast<size_t>(xs.End - xs.Begin);
  uint8_t* first = bitmap.ScanLine(ys.Begin) + 3 * xs.Begin;
  for (size_t at = 0; at < spanBytes; at += 3) Put(first + at, rgb);
  for (int y = ys.Begin + 1; y < ys.End; ++y) std::memcpy(bitmap.ScanLine(y) + 3 * xs.Begin, first, spanBytes);
}

void Plot(TBitmap& bitmap, int64_t x, int64_t y, TColor rgb) {
  if (x < 0 || y < 0 || x >= bitmap.Width() || y >= bitmap.Height()) return;
  Put(bitmap.ScanLine(static_cast<int>(y)) + 3 * x, rgb);
}

}  // namespace raster
