/*
 * Turns the bytes of a bitmap file into RGB rows and back, keeping nothing between calls. Read
 * depends on its order: ReadLayout checks the header fields, ReadPalette takes the colour table,
 * then the pixel area is compared with the file's length, and only after that is the image
 * allocated and decoded row by row. A field that does not fit ends in Fail, whose message is built
 * where the fault is found. Write knows a single form, a 54-byte header followed by padded 24-bit
 * rows.
 */
#include <letrix/graphics/bmp_codec.h>

#include <algorithm>
#include <array>
#include <vector>

#include <letrix/core/exceptions.h>
#include <letrix/graphics/bitmap.h>
#include <letrix/graphics/rgb_order.h>

namespace bmp {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kCoreHeaderSize = 12;

[[noreturn]] void Fail(const std::string& detail) { throw EInvalidGraphic("Image bitmap incorrecte : " + detail); }

uint32_t ReadLE(std::string_view file, size_t at, size_t bytes, const char* field) {
  if (at + bytes > file.size())
    Fail("fichier de " + std::to_string(file.size()) + " octets tronqué avant " + field + " à l'octet " +
         std::to_string(at));
  uint32_t value = 0;
  // Goes from the last byte to the first, so 36 04 00 00 gives 0x0436, or 1078, whatever the
  // host's byte order. The unsigned cast keeps a byte of 0x80 or more from being sign-extended
  // over the others.
  for (size_t i = bytes; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(file[at + i]);
  return value;
}

uint32_t U16(std::string_view file, size_t at, const char* field) { return ReadLE(file, at, 2, field); }
uint32_t U32(std::string_view file, size_t at, const char* field) { return ReadLE(file, at, 4, field); }

void PutLE(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, which round up to 4
// units or 16 bytes, the last one filler.
int64_t Stride(int64_t width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

using Palette = std::vector<std::array<uint8_t, 3>>;  // red, green, blue

struct Layout {
  int64_t Width = 0;
  int64_t Height = 0;
  bool TopDown = false;
  int BitsPerPixel = 0;
  size_t PaletteAt = 0;         // right after the header
  size_t PaletteEntrySize = 0;  // 4 after a 40-byte header, 3 after a 12-byte one
  size_t PaletteCount = 0;
};

Layout ReadInfoHeader(std::string_view file) {
  Layout l;
  l.Width = static_cast<int32_t>(U32(file, 18, "la largeur"));
  const auto height = static_cast<int32_t>(U32(file, 22, "la hauteur"));
  // Its opposite, 2147483648, would not fit the int height of Image, and a zero width would let it
  // through the size limit.
  if (height == INT32_MIN) Fail("hauteur -2147483648 à l'octet 22");
  l.TopDown = height < 0;
  l.Height = height < 0 ? -int64_t{height} : height;
  if (U16(file, 26, "le nombre de plans") != 1) Fail("nombre de plans différent de 1 à l'octet 26");
  l.BitsPerPixel = static_cast<int>(U16(file, 28, "les bits par pixel"));
  const uint32_t compression = U32(file, 30, "la compression");
  if (compression != 0) Fail("compression " + std::to_string(compression) + " à l'octet 30 (seule 0 est lue)");
  const uint32_t colorsUsed = U32(file, 46, "le nombre de couleurs");
  l.PaletteEntrySize = 4;
  // The depth is not checked yet: a 3 gets a count of 8 here and is refused later by ReadLayout.
  // Above 8 bits the count stays 0, and colours a file lists anyway are passed over, since the
  // pixels are found by their own offset.
  if (l.BitsPerPixel <= 8) {
    const uint32_t full = 1u << l.BitsPerPixel;
    if (colorsUsed > full)
      Fail(std::to_string(colorsUsed) + " couleurs à l'octet 46 pour " + std::to_string(l.BitsPerPixel) +
           " bits par pixel");
    // A count of 0 means the full table, such as 256 colours at 8 bits.
    l.PaletteCount = colorsUsed != 0 ? colorsUsed : full;
  }
  return l;
}

Layout ReadCoreHeader(std::string_view file) {
  Layout l;
  // Sizes here are unsigned 16-bit numbers, so neither can be negative and the rows are always
  // taken bottom-up.
  l.Width = U16(file, 18, "la largeur");
  l.Height = U16(file, 20, "la hauteur");
  if (U16(file, 22, "le nombre de plans") != 1) Fail("nombre de plans différent de 1 à l'octet 22");
  l.BitsPerPixel = static_cast<int>(U16(file, 24, "les bits par pixel"));
  l.PaletteEntrySize = 3;
  // This header has no colour count, so the table is always full: 16 entries, or 48 bytes, at 4
  // bits.
  if (l.BitsPerPixel <= 8) l.PaletteCount = size_t{1} << l.BitsPerPixel;
  return l;
}

Layout ReadLayout(std::string_view file) {
  if (file.substr(0, 2) != "BM") Fail("signature « BM » absente à l'octet 0");
  const uint32_t headerSize = U32(file, kFileHeaderSize, "la taille de l'en-tête");
  if (headerSize != kInfoHeaderSize && headerSize != kCoreHeaderSize)
    Fail("en-tête de " + std::to_string(headerSize) + " octets à l'octet 14 (40 ou 12 attendus)");
  Layout l = headerSize == kInfoHeaderSize ? ReadInfoHeader(file) : ReadCoreHeader(file);
  l.PaletteAt = kFileHeaderSize + headerSize;
  const int bpp = l.BitsPerPixel;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
    Fail(std::to_string(bpp) + " bits par pixel (1, 4, 8, 24 ou 32 attendus)");
  // Must come before the size limit, which a negative product would pass. Both factors are below
  // 2^31, so the product fits in 64 bits.
  if (l.Width < 0) Fail("largeur négative " + std::to_string(l.Width));
  if (l.Width * l.Height > kMaxBitmapPixels)
    Fail("taille " + std::to_string(l.Width) + " × " + std::to_string(l.Height) + " trop grande");
  return l;
}

Palette ReadPalette(std::string_view file, const Layout& l) {
  const size_t at = l.PaletteAt;
  // The count is at most 256 here, and 0 for 24 and 32 bits, which gives an empty palette.
  if (at + l.PaletteCount * l.PaletteEntrySize > file.size())
    Fail("palette de " + std::to_string(l.PaletteCount) + " couleurs tronquée à l'octet " + std::to_string(at));
  Palette palette(l.PaletteCount);
  for (size_t i = 0; i < l.PaletteCount; ++i) {
    const char* entry = file.data() + at + i * l.PaletteEntrySize;  // blue, green, red
    palette[i] = {static_cast<uint8_t>(entry[2]), static_cast<uint8_t>(entry[1]), static_cast<uint8_t>(entry[0])};
  }
  return palette;
}

void DecodeIndexedRow(const uint8_t* src, uint8_t* dst, int64_t width, int bpp, const Palette& palette) {
  const unsigned mask = (1u << bpp) - 1;
  for (int64_t x = 0; x < width; ++x) {
    const int64_t bit = x * bpp;
    // The leftmost pixel sits in the highest bits. At 4 bits, pixel 3 starts at bit 12: byte 1,
    // shifted by 8 - 4 - 4 = 0, which is the low half.
    const unsigned index = (src[bit / 8] >> (8 - bpp - bit % 8)) & mask;
    // Happens only when the file lists fewer colours than its depth can index.
    if (index >= palette.size())
      Fail("indice de couleur " + std::to_string(index) + " hors de la palette de " + std::to_string(palette.size()) +
           " couleurs");
    std::copy(palette[index].begin(), palette[index].end(), dst + 3 * x);
  }
}

void DecodeDirectRow(const uint8_t* src, uint8_t* dst, int64_t width, int bpp) {
  if (bpp == 24) return rgb::SwapRedBlue(src, dst, static_cast<size_t>(width));
  // The fourth byte of each 32-bit pixel is skipped.
  for (int64_t x = 0; x < width; ++x, src += 4, dst += 3) {
    dst[0] = src[2];
    dst[1] = src[1];
    dst[2] = src[0];
  }
}

}  // namespace

std::string Write(int width, int height, const uint8_t* rgb) {
  const auto stride = static_cast<uint32_t>(Stride(width, 24));
  // Padding makes a row at most 4 bytes a pixel, so a bitmap within kMaxBitmapPixels needs no more
  // than 2^30 bytes and fits the 32-bit field.
  const uint32_t imageSize = stride * static_cast<uint32_t>(height);
  std::string out;
  out.reserve(54 + imageSize);
  out += "BM";
  // The whole file's length: a 5 × 2 picture has two rows of 16 bytes, so 86.
  PutLE(out, 54 + imageSize, 4);
  PutLE(out, 0, 4);  // two reserved words
  PutLE(out, 54, 4);
  PutLE(out, kInfoHeaderSize, 4);
  PutLE(out, static_cast<uint32_t>(width), 4);
  PutLE(out, static_cast<uint32_t>(height), 4);
  PutLE(out, 1, 2);
  PutLE(out, 24, 2);
  PutLE(out, 0, 4);
  PutLE(out, imageSize, 4);
  out.append(16, '\0');  // resolutions and colour counts
  const size_t rowBytes = 3 * static_cast<size_t>(width);
  // Each row is swapped in place over zeros, which stay as its filler.
  out.resize(out.size() + imageSize, '\0');
  auto* row = reinterpret_cast<uint8_t*>(out.data()) + 54;
  // A bitmap of zero width can still have a height; there is then nothing to copy, and rgb may
  // point to no pixels.
  for (int y = height - 1; y >= 0 && width > 0; --y, row += stride)
    rgb::SwapRedBlue(rgb + rowBytes * static_cast<size_t>(y), row, static_cast<size_t>(width));
  return out;
}

Image Read(std::string_view file) {
  const Layout l = ReadLayout(file);
  const Palette palette = ReadPalette(file, l);
  const uint32_t pixelsAt = U32(file, 10, "la position des pixels");
  const int64_t stride = Stride(l.Width, l.BitsPerPixel);
  if (pixelsAt < l.PaletteAt) Fail("position des pixels " + std::to_string(pixelsAt) + " à l'octet 10, dans l'en-tête");
  // The first test keeps the unsigned subtraction in the second from wrapping round when the
  // offset lies past the end.
  if (pixelsAt > file.size() || stride * l.Height > static_cast<int64_t>(file.size() - pixelsAt))
    Fail(std::to_string(l.Height) + " lignes de " + std::to_string(stride) + " octets à partir de l'octet " +
         std::to_string(pixelsAt) + " dépassent le fichier de " + std::to_string(file.size()) + " octets");
  Image image{static_cast<int>(l.Width), static_cast<int>(l.Height),
              PixelBytes(static_cast<size_t>(3 * l.Width * l.Height))};
  if (image.Rgb.empty()) return image;  // no rows to walk, however many a zero width claims
  const auto* pixels = reinterpret_cast<const uint8_t*>(file.data()) + pixelsAt;
  for (int64_t row = 0; row < l.Height; ++row) {
    // In a bottom-up file of 3 rows, the first stored row becomes row 2 of the image.
    const int64_t y = l.TopDown ? row : l.Height - 1 - row;
    uint8_t* dst = image.Rgb.data() + 3 * l.Width * y;
    if (l.BitsPerPixel <= 8) DecodeIndexedRow(pixels + row * stride, dst, l.Width, l.BitsPerPixel, palette);
    else DecodeDirectRow(pixels + row * stride, dst, l.Width, l.BitsPerPixel);
  }
  return image;
}

}  // namespace bmp
