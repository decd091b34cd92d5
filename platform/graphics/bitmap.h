#pragma once
// TBitmap: a 24-bit picture. Pixels are allocated only when something draws
// or reads them, so sizing a work bitmap large costs nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <letrix/core/object.h>
#include <letrix/graphics/color.h>
#include <letrix/graphics/pixel_bytes.h>

class TCanvas;

// The largest bitmap the platform agrees to hold; past it EOutOfResources.
constexpr int64_t kMaxBitmapPixels = int64_t{1} << 28;

class TBitmap : public TPersistent {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }

  TBitmap();
  ~TBitmap() override;

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // A size of 0 or less on either axis makes the bitmap empty; a size past
  // kMaxBitmapPixels throws EOutOfResources and leaves the bitmap unchanged.
  // Resizing keeps the pixels that stay inside the new size.
  void SetWidth(int width);
  void SetHeight(int height);
  void SetSize(int width, int height);
  bool Empty() const { return FWidth <= 0 || FHeight <= 0; }

  TCanvas* Canvas();  // one canvas per bitmap, kept across resizes

  // Pixels as explicit RGB TColor values; x, y must be inside the bitmap.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor rgb);
  // Row y, top row 0: Width() pixels of 3 bytes, red, green, blue.
  const uint8_t* ScanLine(int y) const;
  uint8_t* ScanLine(int y);

  void Assign(const TPersistent* source) override;  // copies size and pixels
  // Takes source's size and pixels without copying them; source is left
  // empty, with its canvas.
  void TakePixels(TBitmap& source);
  // Every pixel in one explicit RGB colour, in one pass: pixels not made yet
  // are made in it rather than white first.
  void Fill(TColor rgb);

  // The Windows bitmap file: 24 bits per pixel, bottom row first, 40-byte
  // header. Reading also takes 12-byte headers, top-down rows and 1/4/8/32
  // bit depths; anything else throws EInvalidGraphic.
  std::string SaveToBmp() const;
  void LoadFromBmp(std::string_view file);

 private:
  void EnsurePixels() const;
  int FWidth = 0;
  int FHeight = 0;
  mutable PixelBytes FPixels;  // empty until first touched
  std::unique_ptr<TCanvas> FCanvas;
};
