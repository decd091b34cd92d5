#pragma once
// The pixels of a window as the X server holds them: one pixel, or all of
// them written as a binary PPM file for the benchmark's checks.
#include <X11/Xlib.h>

#include <optional>
#include <string>

namespace bench {

struct Rgb {
  unsigned char red, green, blue;
  bool operator==(const Rgb&) const = default;
};

std::optional<Rgb> PixelAt(Display* display, Window window, int x, int y);
// False when the window could not be read or the file not written.
bool GrabToPpm(Display* display, Window window, const std::string& path);

}  // namespace bench
