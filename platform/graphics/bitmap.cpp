/*
 * Holds a picture as a size and a pixel buffer that is made late. SetSize on an untouched bitmap
 * only records the numbers; the buffer appears, white, when a row is first asked for. An empty
 * FPixels with a non-zero size therefore stands for an all-white picture, and code that needs the
 * bytes must first go through ScanLine, EnsurePixels or Fill. Saving and loading leave the file
 * format to the bmp functions.
 */
#include <letrix/graphics/bitmap.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <utility>

#include <letrix/core/class_info.h>
#include <letrix/core/exceptions.h>
#include <letrix/graphics/bmp_codec.h>
#include <letrix/graphics/canvas.h>
#include <letrix/graphics/raster.h>

namespace {

// New pixels are white, as a fresh canvas brush would paint them.
constexpr uint8_t kFreshByte = 0xFF;

// Unset, for a caller that writes every byte, unless fresh is given.
PixelBytes AllocatePixels(int width, int height, std::optional<uint8_t> fresh = std::nullopt) {
  const size_t size = 3 * static_cast<size_t>(width) * static_cast<size_t>(height);
  try {
    return fresh ? PixelBytes(size, *fresh) : PixelBytes(size);
  } catch (const std::bad_alloc&) {
    throw EOutOfResources();
  }
}

std::string Position(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace

const ClassInfo& TBitmap::StaticClass() {
  static const ClassInfo info("TBitmap", &TPersistent::StaticClass(), nullptr, {});
  return info;
}

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(int width) { SetSize(width, FHeight); }
void TBitmap::SetHeight(int height) { SetSize(FWidth, height); }

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == FWidth && height == FHeight) return;
  // The product is taken in 64 bits, since 65536 × 65536 would not fit an int. The test comes
  // before any member changes, so a refused size leaves the bitmap as it was.
  if (int64_t{width} * height > kMaxBitmapPixels) throw EOutOfResources();
  if (!FPixels.empty()) {
    PixelBytes pixels = AllocatePixels(width, height, kFreshByte);
    // Going from 10 to 6 pixels wide keeps 18 bytes of each row. ScanLine still counts with the
    // old FWidth here, so both size members must change only after the loop.
    const size_t rowBytes = 3 * static_cast<size_t>(std::min(width, FWidth));
    for (int y = 0; y < std::min(height, FHeight); ++y)
      std::memcpy(&pixels[3 * static_cast<size_t>(y) * static_cast<size_t>(width)], ScanLine(y), rowBytes);
    FPixels = std::move(pixels);
  }
  FWidth = width;
  FHeight = height;
}

TCanvas* TBitmap::Canvas() {
  if (!FCanvas) FCanvas = std::make_unique<TCanvas>(*this);
  return FCanvas.get();
}

void TBitmap::EnsurePixels() const {
  if (FPixels.empty() && !Empty()) FPixels = AllocatePixels(FWidth, FHeight, kFreshByte);
}

const uint8_t* TBitmap::ScanLine(int y) const {
  if (y < 0 || y >= FHeight || Empty())
    throw EInvalidGraphic("Indice de ligne " + std::to_string(y) + " hors limites (hauteur " + std::to_string(FHeight) +
                          ")");
  EnsurePixels();
  return FPixels.data() + 3 * static_cast<size_t>(y) * static_cast<size_t>(FWidth);
}

uint8_t* TBitmap::ScanLine(int y) { return const_cast<uint8_t*>(std::as_const(*this).ScanLine(y)); }

TColor TBitmap::Pixel(int x, int y) const {
  // ScanLine checks y but not x; an x equal to FWidth would otherwise reach the first pixel of the
  // next row.
  if (x < 0 || x >= FWidth) throw EInvalidGraphic("Pixel " + Position(x, y) + " hors de l'image");
  const uint8_t* p = ScanLine(y) + 3 * x;
  return RGB(p[0], p[1], p[2]);
}

void TBitmap::SetPixel(int x, int y, TColor rgb) {
  if (x < 0 || x >= FWidth) throw EInvalidGraphic("Pixel " + Position(x, y) + " hors de l'image");
  raster::Put(ScanLine(y) + 3 * x, rgb);
}

void TBitmap::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TBitmap*>(source);
  // A null source also ends up here, as the cast gives null for it.
  if (other == nullptr) return TPersistent::Assign(source);
  FPixels = other->FPixels;
  FWidth = other->FWidth;
  FHeight = other->FHeight;
}

void TBitmap::TakePixels(TBitmap& source) {
  // Without this test the clear() below would throw away the bitmap's own pixels.
  if (&source == this) return;
  FPixels = std::move(source.FPixels);
  FWidth = std::exchange(source.FWidth, 0);
  FHeight = std::exchange(source.FHeight, 0);
  source.FPixels.clear();
}

// One row pixel by pixel, the others copies of it.
void TBitmap::Fill(TColor rgb) {
  if (Empty()) return;
  if (FPixels.empty()) FPixels = AllocatePixels(FWidth, FHeight);
  const size_t rowBytes = 3 * static_cast<size_t>(FWidth);
  for (size_t at = 0; at < rowBytes; at += 3) raster::Put(&FPixels[at], rgb);
  // In a 4 × 3 bitmap the first 12 bytes are copied to offsets 12 and 24.
  for (size_t at = rowBytes; at < FPixels.size(); at += rowBytes) std::memcpy(&FPixels[at], FPixels.data(), rowBytes);
}

std::string TBitmap::SaveToBmp() const {
  EnsurePixels();
  return bmp::Write(FWidth, FHeight, FPixels.data());
}

void TBitmap::LoadFromBmp(std::string_view file) {
  // Read throws before any member is touched, so a bad file leaves the old picture in place.
  bmp::Image image = bmp::Read(file);
  FPixels = std::move(image.Rgb);
  FWidth = image.Width;
  FHeight = image.Height;
}
