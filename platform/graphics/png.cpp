// PNG files through libpng. Writing takes its simplified interface, which
// reports errors by its result. Reading takes the full one, so that pixels
// come as stored, without the gamma conversion the simplified one makes,
// and an alpha channel is dropped rather than composed.
#include <letrix/graphics/png.h>

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include <letrix/core/exceptions.h>

namespace {

// The bitmap's rows one after the other, as libpng takes them.
std::vector<uint8_t> RowsOf(const TBitmap& bitmap) {
  const size_t rowBytes = 3 * static_cast<size_t>(bitmap.Width());
  std::vector<uint8_t> rows(rowBytes * static_cast<size_t>(bitmap.Height()));
  for (int y = 0; y < bitmap.Height(); ++y)
    std::memcpy(rows.data() + rowBytes * static_cast<size_t>(y), bitmap.ScanLine(y), rowBytes);
  return rows;
}

struct Source {
  std::string_view bytes;
  size_t at = 0;
};

void ReadFromSource(png_structp png, png_bytep out, size_t size) {
  auto& source = *static_cast<Source*>(png_get_io_ptr(png));
  if (size > source.bytes.size() - source.at) png_error(png, "truncated");
  std::memcpy(out, source.bytes.data() + source.at, size);
  source.at += size;
}

// Errors leave the decoding by longjmp; nothing is written to stderr.
void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Ignore(png_structp, png_const_charp) {}

struct Decoded {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // top row first, 3 bytes a pixel
  std::vector<png_bytep> rows;
};

// As 8-bit red, green, blue whatever the file's kind. Only trivially
// destroyed objects are made here, since an error longjmps back into it.
bool Decode(png_structp png, png_infop info, Source& source, Decoded& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &source, ReadFromSource);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  if (uint64_t{width} * height > uint64_t{kMaxBitmapPixels}) return false;
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.rgb.resize(3 * size_t{width} * height);
  out.rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) out.rows[y] = out.rgb.data() + 3 * size_t{width} * y;
  png_read_image(png, out.rows.data());
  return true;
}

bool DecodePng(std::string_view file, Decoded& out) {
  if (file.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(file.data()), 0, 8) != 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  Source source{file};
  const bool decoded = info != nullptr && Decode(png, info, source, out);
  png_destroy_read_struct(&png, &info, nullptr);
  return decoded;
}

}  // namespace

std::string SaveToPng(const TBitmap& bitmap) {
  if (bitmap.Empty())
    throw EInvalidGraphic("Image vide (" + std::to_string(bitmap.Width()) + " × " + std::to_string(bitmap.Height()) +
                          ") : pas de PNG possible");
  const std::vector<uint8_t> rows = RowsOf(bitmap);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.Width());
  image.height = static_cast<png_uint_32>(bitmap.Height());
  image.format = PNG_FORMAT_RGB;
  std::string out(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
  png_alloc_size_t size = out.size();
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rows.data(), 0, nullptr))
    throw EInvalidGraphic("Écriture PNG impossible");
  out.resize(size);
  return out;
}

void LoadFromPng(TBitmap& bitmap, std::string_view file) {
  Decoded decoded;
  if (!DecodePng(file, decoded))
    throw EInvalidGraphic("Image PNG incorrecte (" + std::to_string(file.size()) + " octets)");
  TBitmap loaded;
  loaded.SetSize(decoded.width, decoded.height);
  const size_t rowBytes = 3 * static_cast<size_t>(decoded.width);
  for (int y = 0; y < decoded.height; ++y)
    std::memcpy(loaded.ScanLine(y), decoded.rows[static_cast<size_t>(y)], rowBytes);
  bitmap.Assign(&loaded);
}
