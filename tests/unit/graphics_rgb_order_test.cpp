// The red-blue swap of pixel rows, for every row length around the sizes
// the fast path works in, with guard bytes on both sides of the output.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <letrix/graphics/rgb_order.h>

namespace {

constexpr size_t kGuard = 80;  // more than a block on each side
constexpr uint8_t kUntouched = 0xA5;

// Every byte different, so that a byte taken from the wrong place shows.
std::vector<uint8_t> Row(size_t pixels) {
  std::vector<uint8_t> row(3 * pixels);
  for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<uint8_t>(i * 7 + 3);
  return row;
}

// The first wrong byte of out as "byte N: got G, want W", or "".
std::string FirstDifference(const std::vector<uint8_t>& src, const std::vector<uint8_t>& out) {
  for (size_t i = 0; i < out.size(); ++i) {
    const bool inside = i >= kGuard && i < kGuard + src.size();
    const size_t at = i - kGuard;
    const uint8_t want = inside ? src[at / 3 * 3 + 2 - at % 3] : kUntouched;
    if (out[i] != want)
      return "byte " + std::to_string(i) + ": got " + std::to_string(out[i]) + ", want " + std::to_string(want);
  }
  return "";
}

std::string SwapDifference(void (*swap)(const uint8_t*, uint8_t*, size_t), size_t pixels) {
  const std::vector<uint8_t> src = Row(pixels);
  std::vector<uint8_t> out(src.size() + 2 * kGuard, kUntouched);
  swap(src.data(), out.data() + kGuard, pixels);
  return FirstDifference(src, out);
}

class SwapRedBlue : public testing::TestWithParam<size_t> {};

TEST_P(SwapRedBlue, SwapsEveryPixelAndWritesNothingElse) {
  EXPECT_EQ(SwapDifference(rgb::SwapRedBlue, GetParam()), "");
}

// Each way this processor has, not only the fastest that SwapRedBlue takes.
TEST_P(SwapRedBlue, EveryPathOfThisProcessorDoesTheSame) {
  const std::vector<rgb::SwapPath> paths = rgb::SwapPaths();
  for (const rgb::SwapPath& path : paths) EXPECT_EQ(SwapDifference(path.swap, GetParam()), "") << path.name;
}

// Blocks hold ten or twenty-one pixels; one short of, at and just past
// each multiple, and the widths of the demo's pictures.
INSTANTIATE_TEST_SUITE_P(Widths, SwapRedBlue,
                         testing::Values(0, 1, 2, 5, 9, 10, 11, 12, 19, 20, 21, 22, 23, 31, 32, 33, 41, 42, 43, 44, 63,
                                         64, 80, 96, 99, 100, 101, 178, 959));

}  // namespace
