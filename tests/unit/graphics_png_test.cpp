// PNG files of bitmaps through libpng.
#include <gtest/gtest.h>

#include <letrix/core/exceptions.h>
#include <letrix/graphics/bitmap.h>
#include <letrix/graphics/png.h>

namespace {

TEST(Png, RoundTripKeepsEveryPixel) {
  TBitmap b;
  b.SetSize(7, 3);
  // x reaches 6 and y reaches 2, so the channels peak at 180, 200 and 255, fit a byte and give
  // each of the 21 pixels its own colour.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 7; ++x) b.SetPixel(x, y, RGB(x * 30, y * 100, 255 - x));
  const std::string png = SaveToPng(b);
  // The first byte of a PNG is 0x89, so the letters start at index 1.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  TBitmap back;
  LoadFromPng(back, png);
  ASSERT_EQ(back.Width(), 7);
  ASSERT_EQ(back.Height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(back.Pixel(x, y), b.Pixel(x, y)) << x << "," << y;
}

TEST(Png, RefusesEmptyBitmapsAndBadBytes) {
  TBitmap empty;
  EXPECT_THROW(SaveToPng(empty), EInvalidGraphic);
  TBitmap b;
  b.SetSize(1, 1);
  EXPECT_THROW(LoadFromPng(b, "\x89PNG not really"), EInvalidGraphic);
  // The failed load must leave the old size.
  EXPECT_EQ(b.Width(), 1);
}

}  // namespace
