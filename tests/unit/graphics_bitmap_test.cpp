// TBitmap's size rules and pixel access.
#include <gtest/gtest.h>

#include <letrix/core/exceptions.h>
#include <letrix/graphics/bitmap.h>

namespace {

// Checks what TBitmap does with its size and pixels: sizes that are negative, zero or too large,
// resizing, handing pixels to another bitmap, filling, and access outside the image. Pixels not
// drawn yet read as white, which is how the tests recognise new ones. A refused size must leave
// the old size and pixels in place.
TEST(Bitmap, SizesOfZeroOrLessMakeItEmpty) {
  TBitmap b;
  EXPECT_TRUE(b.Empty());
  b.SetSize(-5, 3);
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.Width(), 0);
  EXPECT_EQ(b.Height(), 3);
  b.SetWidth(4);
  EXPECT_FALSE(b.Empty());
  // A row of 4 pixels takes 12 bytes and needs no filler, so the file has 54 + 36 = 90 bytes.
  EXPECT_EQ(b.SaveToBmp().size(), 54u + 12u * 3u);
}

TEST(Bitmap, TooLargeASizeThrowsAndChangesNothing) {
  TBitmap b;
  b.SetSize(4, 4);
  b.SetPixel(3, 3, clRed);
  // 2^15 by 2^14 is 2^29 pixels, twice the limit.
  EXPECT_THROW(b.SetSize(1 << 15, 1 << 14), EOutOfResources);
  // The width stays 4, so one row more than a quarter of the limit is 4 pixels too many.
  EXPECT_THROW(b.SetHeight(static_cast<int>(kMaxBitmapPixels / 4 + 1)), EOutOfResources);
  EXPECT_EQ(b.Width(), 4);
  EXPECT_EQ(b.Height(), 4);
  EXPECT_EQ(b.Pixel(3, 3), clRed);
  b.SetSize(1 << 14, 1 << 14);  // exactly the limit, and never drawn on
  EXPECT_EQ(b.Width(), 1 << 14);
}

TEST(Bitmap, ResizingKeepsThePixelsThatStayInside) {
  TBitmap b;
  b.SetSize(3, 3);
  b.SetPixel(0, 0, clRed);
  b.SetPixel(2, 1, clBlue);
  // Wider but lower: (2, 1) lies inside both sizes and keeps its blue.
  b.SetSize(5, 2);
  EXPECT_EQ(b.Pixel(0, 0), clRed);
  EXPECT_EQ(b.Pixel(2, 1), clBlue);
  EXPECT_EQ(b.Pixel(4, 1), clWhite);  // new pixels are white
  b.SetSize(2, 2);
  b.SetSize(3, 3);
  EXPECT_EQ(b.Pixel(2, 1), clWhite);  // cut off by the shrink
  EXPECT_EQ(b.Pixel(0, 0), clRed);
}

TEST(Bitmap, KeepsItsCanvasAcrossResizes) {
  TBitmap b;
  TCanvas* canvas = b.Canvas();
  b.SetSize(10, 10);
  b.SetSize(0, 0);
  EXPECT_EQ(b.Canvas(), canvas);
}

TEST(Bitmap, TakingPixelsMovesSizeAndPixelsAndEmptiesTheSource) {
  TBitmap source;
  TCanvas* canvas = source.Canvas();
  source.SetSize(3, 2);
  source.SetPixel(2, 1, clRed);
  TBitmap b;
  b.SetSize(5, 5);
  b.SetPixel(0, 0, clBlue);
  b.TakePixels(source);
  EXPECT_EQ(b.Width(), 3);
  EXPECT_EQ(b.Height(), 2);
  EXPECT_EQ(b.Pixel(2, 1), clRed);
  EXPECT_EQ(b.Pixel(0, 0), clWhite);
  EXPECT_TRUE(source.Empty());
  EXPECT_EQ(source.Width(), 0);
  EXPECT_EQ(source.Height(), 0);
  EXPECT_EQ(source.Canvas(), canvas);
  source.SetSize(1, 1);
  EXPECT_EQ(source.Pixel(0, 0), clWhite);  // new pixels, not the ones taken
  // Taking from itself must not empty the bitmap, although any other source is left empty.
  b.TakePixels(b);
  EXPECT_EQ(b.Pixel(2, 1), clRed);
}

TEST(Bitmap, FillPaintsEveryPixelWhetherMadeYetOrNot) {
  for (const bool drawnBefore : {false, true}) {
    TBitmap b;
    b.SetSize(7, 4);
    // Drawing first gives Fill a bitmap whose pixels exist already; the other pass gives it one
    // never drawn on.
    if (drawnBefore) b.SetPixel(6, 3, clRed);
    b.Fill(clLime);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 7; ++x) EXPECT_EQ(b.Pixel(x, y), clLime) << x << ", " << y << (drawnBefore ? " drawn" : "");
  }
  TBitmap empty;
  empty.SetSize(0, 3);
  empty.Fill(clLime);
  EXPECT_TRUE(empty.Empty());
}

TEST(Bitmap, PixelAccessOutsideThrows) {
  TBitmap b;
  b.SetSize(2, 2);
  EXPECT_THROW(b.Pixel(2, 0), EInvalidGraphic);
  EXPECT_THROW(b.SetPixel(0, -1, clRed), EInvalidGraphic);
  EXPECT_THROW(b.ScanLine(2), EInvalidGraphic);
}

}  // namespace
