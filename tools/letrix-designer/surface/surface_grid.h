#pragma once
// Where the keyboard and the snap grid put a picture: places in 64 bits,
// kept inside the 32-bit range that the properties store.
namespace designer {

constexpr int kGridStep = 8;

// One pixel in direction (-1, 0 or 1), or with step > 1 to the next line of
// the grid that way.
int Nudged(int value, int direction, int step);
// The nearest line of the grid.
int Snapped(int value, int step);

}  // namespace designer
