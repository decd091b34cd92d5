/*
 * Steps or rounds a coordinate to multiples of the step, working in 64 bits and clamping to 32 on
 * return.
 */
#include "surface/surface_grid.h"

#include <algorithm>
#include <cstdint>

namespace designer {
namespace {
int Stored(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// Division truncates toward zero, so negatives are shifted first: -3 with step 8 gives -10 / 8 * 8
// = -8.
int64_t FloorTo(int64_t value, int64_t step) { return (value >= 0 ? value : value - step + 1) / step * step; }
}  // namespace

int Nudged(int value, int direction, int step) {
  if (direction == 0) return value;
  if (step <= 1) return Stored(int64_t{value} + direction);
  const int64_t below = FloorTo(value, step);
  if (direction > 0) return Stored(below + step);
  return Stored(below == value ? below - step : below);
}

int Snapped(int value, int step) {
  if (step <= 1) return value;
  return Stored(FloorTo(int64_t{value} + step / 2, step));
}

}  // namespace designer
