#pragma once
// The Windows bitmap file format, kept apart from TBitmap so that the class
// only holds pixels. Reading trusts no size field before the bytes it
// describes are known to be there, so a hostile file cannot make it allocate
// more than its own pixels.
#include <cstdint>
#include <string>
#include <string_view>

#include <letrix/graphics/pixel_bytes.h>

namespace bmp {

// Pixels top row first, 3 bytes each: red, green, blue.
struct Image {
  int Width = 0;
  int Height = 0;
  PixelBytes Rgb;
};

// 24 bits per pixel, 40-byte header, bottom row first, zero filler. rgb
// holds width × height pixels as in Image.
std::string Write(int width, int height, const uint8_t* rgb);

// Takes 40- and 12-byte headers, bottom-up and top-down rows, 1, 4, 8, 24
// and 32 bits per pixel, uncompressed. Throws EInvalidGraphic naming the
// field and its offset.
Image Read(std::string_view file);

}  // namespace bmp
