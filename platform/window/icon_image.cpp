#include <letrix/window/icon_image.h>

#include <QPixmap>

#include <cstdint>
#include <string>
#include <utility>

#include <letrix/core/exceptions.h>
#include <letrix/graphics/bmp_codec.h>
#include <letrix/window/resource_bytes.h>

namespace {

constexpr size_t kDirectoryEntrySize = 16;
constexpr uint32_t kInfoHeaderSize = 40;

uint32_t Le(std::string_view bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (size_t i = count; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void PutLe(std::string& out, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// An icon image is a bitmap without its file header, twice as high as the
// image: the colour rows, then a one-bit mask in which 1 is transparent.
struct IconBitmap {
  std::string_view Bytes;  // header, palette, colour rows, mask rows
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 0;
  size_t ColourAt = 0;  // within Bytes
};

size_t Stride(int width, int bitsPerPixel) { return (static_cast<size_t>(width) * bitsPerPixel + 31) / 32 * 4; }

// The directory's largest entry whose bytes are all there and whose bitmap
// this reader takes.
bool LargestBitmap(std::string_view file, IconBitmap& best) {
  if (file.size() < 6 || Le(file, 0, 2) != 0 || Le(file, 2, 2) != 1) return false;
  const size_t count = Le(file, 4, 2);
  bool found = false;
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = 6 + i * kDirectoryEntrySize;
    if (entry + kDirectoryEntrySize > file.size()) return false;
    const size_t size = Le(file, entry + 8, 4), at = Le(file, entry + 12, 4);
    if (at > file.size() || size > file.size() - at || size < kInfoHeaderSize) continue;
    const std::string_view bytes = file.substr(at, size);
    const auto width = static_cast<int32_t>(Le(bytes, 4, 4)), height = static_cast<int32_t>(Le(bytes, 8, 4));
    const int bpp = static_cast<int>(Le(bytes, 14, 2));
    if (Le(bytes, 0, 4) != kInfoHeaderSize || Le(bytes, 16, 4) != 0 || width <= 0 || width > 256 || height <= 0 ||
        height > 512 || height % 2 != 0 || (bpp != 1 && bpp != 4 && bpp != 8))
      continue;
    const uint32_t used = Le(bytes, 32, 4);
    if (used > 1u << bpp) continue;
    const size_t palette = 4 * size_t{used != 0 ? used : 1u << bpp};
    const IconBitmap candidate{bytes, width, height / 2, bpp, kInfoHeaderSize + palette};
    const size_t need = candidate.ColourAt + (Stride(width, bpp) + Stride(width, 1)) * candidate.Height;
    if (need > size) continue;
    if (!found || width * candidate.Height > best.Width * best.Height) best = candidate;
    found = true;
  }
  return found;
}

// The colour rows as a bitmap file that the platform's reader takes.
std::string AsBitmapFile(const IconBitmap& icon) {
  const size_t colourBytes = Stride(icon.Width, icon.BitsPerPixel) * icon.Height;
  std::string file = "BM";
  PutLe(file, static_cast<uint32_t>(14 + icon.ColourAt + colourBytes), 4);
  PutLe(file, 0, 4);
  PutLe(file, static_cast<uint32_t>(14 + icon.ColourAt), 4);
  file += icon.Bytes.substr(0, icon.ColourAt + colourBytes);
  // The icon's header counts the mask's rows in its height too.
  std::string height;
  PutLe(height, static_cast<uint32_t>(icon.Height), 4);
  file.replace(14 + 8, 4, height);
  return file;
}

}  // namespace

QImage ReadIconImage(std::string_view file) {
  IconBitmap icon;
  if (!LargestBitmap(file, icon)) return {};
  bmp::Image colours;
  try {
    colours = bmp::Read(AsBitmapFile(icon));
  } catch (const EInvalidGraphic&) {
    return {};
  }
  QImage image(icon.Width, icon.Height, QImage::Format_ARGB32_Premultiplied);
  const size_t maskAt = icon.ColourAt + Stride(icon.Width, icon.BitsPerPixel) * icon.Height;
  const size_t maskStride = Stride(icon.Width, 1);
  for (int y = 0; y < icon.Height; ++y) {
    const uint8_t* rgb = colours.Rgb.data() + 3 * static_cast<size_t>(y) * icon.Width;
    // The mask's rows are bottom first, as the colour rows were.
    const std::string_view mask = icon.Bytes.substr(maskAt + maskStride * (icon.Height - 1 - y), maskStride);
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < icon.Width; ++x, rgb += 3) {
      const bool clear = static_cast<unsigned char>(mask[x / 8]) >> (7 - x % 8) & 1;
      line[x] = clear ? 0 : qRgb(rgb[0], rgb[1], rgb[2]);
    }
  }
  return image;
}

QIcon ResourceIcon(const QString& path) {
  const auto bytes = ResourceBytes(path);
  if (!bytes) return {};
  QImage image = ReadIconImage(std::string_view(bytes->constData(), static_cast<size_t>(bytes->size())));
  if (image.isNull()) return QIcon(path);
  // Taken over rather than copied: the image is already in the pixmap's format.
  return QIcon(QPixmap::fromImage(std::move(image)));
}
