#pragma once
// Bitmap files hold pixels blue, green, red; bitmaps hold them red, green,
// blue. Turning one into the other is the same byte swap both ways, and it
// is what loading a window's pictures spends most of its time on.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rgb {

// Copies count pixels of 3 bytes from src to dst, swapping each pixel's
// first and last byte. The two ranges must not overlap.
void SwapRedBlue(const uint8_t* src, uint8_t* dst, size_t count);

// The ways this processor can do it, fastest first: SwapRedBlue takes the
// first, and tests check every one.
struct SwapPath {
  const char* name;
  void (*swap)(const uint8_t* src, uint8_t* dst, size_t count);
};
std::vector<SwapPath> SwapPaths();

}  // namespace rgb
