// Any file the BMP reader accepts must save and load back to the same
// pixels; anything else must be refused with EInvalidGraphic.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <letrix/core/exceptions.h>
#include <letrix/graphics/bitmap.h>

namespace {

bool SamePixels(const TBitmap& a, const TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  if (a.Empty()) return true;  // a size of 0 on one axis has no rows to read
  const size_t rowBytes = 3 * static_cast<size_t>(a.Width());
  for (int y = 0; y < a.Height(); ++y)
    if (std::memcmp(a.ScanLine(y), b.ScanLine(y), rowBytes) != 0) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TBitmap loaded;
  try {
    loaded.LoadFromBmp(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  TBitmap reloaded;
  reloaded.LoadFromBmp(loaded.SaveToBmp());
  if (!SamePixels(loaded, reloaded)) {
    std::fprintf(stderr, "BMP %d x %d: saving and loading again changed the pixels\n", loaded.Width(), loaded.Height());
    std::abort();
  }
  return 0;
}
