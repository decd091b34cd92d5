/*
 * Reads pixels back from an X11 window, either a single one or the whole window into a binary PPM
 * file. Both ways fetch an XImage and decode it with ColourAt, which goes by the image's own
 * channel masks and so does not assume a fixed pixel layout.
 */
#include "window_grab.h"

#include <X11/Xutil.h>

#include <fstream>
#include <memory>
#include <vector>

namespace bench {

namespace {

struct ImageDeleter {
  // XDestroyImage frees the pixel data together with the structure.
  void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageDeleter>;

// Scales a channel of whatever width to 0..255. For the mask 0xF800 the shift is 11 and the
// maximum 31, so a value of 16 gives 16 * 255 / 31 = 131. The zero test must come first, as the
// loop looks for a set bit.
unsigned char Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / (mask >> shift));
}

Rgb ColourAt(XImage* image, int x, int y) {
  const unsigned long pixel = XGetPixel(image, x, y);
  return {Channel(pixel, image->red_mask), Channel(pixel, image->green_mask), Channel(pixel, image->blue_mask)};
}

}  // namespace

std::optional<Rgb> PixelAt(Display* display, Window window, int x, int y) {
  const Image image(XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap));
  if (!image) return std::nullopt;
  return ColourAt(image.get(), 0, 0);
}

bool GrabToPpm(Display* display, Window window, const std::string& path) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  const unsigned width = static_cast<unsigned>(attributes.width);
  const unsigned height = static_cast<unsigned>(attributes.height);
  const Image image(XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap));
  if (!image) return false;
  std::vector<unsigned char> rgb;
  rgb.reserve(std::size_t{width} * height * 3);
  for (int y = 0; y < attributes.height; ++y)
    for (int x = 0; x < attributes.width; ++x) {
      const Rgb colour = ColourAt(image.get(), x, y);
      rgb.insert(rgb.end(), {colour.red, colour.green, colour.blue});
    }
  std::ofstream out(path, std::ios::binary);
  // The header is text and the samples are raw bytes, so the file is opened as binary.
  out << "P6\n" << width << ' ' << height << "\n255\n";
  out.write(reinterpret_cast<const char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  return static_cast<bool>(out);
}

}  // namespace bench
