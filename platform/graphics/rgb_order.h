#pragma once
// Bitmap files hold pixels blue, green, red; bitmaps hold them red, green,
// blue. Turning one into the other is the same byte swap both ways, and it
// is what loading a window's pictures spends most of its time on.
#include <cstddef>
#include <cstdint>

namespace rgb {

// Copies count pixels of 3 bytes from src to dst, swapping each pixel's
// first and last byte. The two ranges must not overlap.
void SwapRedBlue(const uint8_t* src, uint8_t* dst, size_t count);

}  // namespace rgb
