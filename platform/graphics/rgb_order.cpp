#include "graphics/rgb_order.h"

#include <cstring>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace rgb {
namespace {

void SwapOne(const uint8_t* src, uint8_t* dst) {
  dst[0] = src[2];
  dst[1] = src[1];
  dst[2] = src[0];
}

// One pixel at a time, which the compiler does not vectorise: the path of
// short rows and of processors without AVX2.
void SwapEach(const uint8_t* src, uint8_t* dst, size_t count) {
  for (size_t i = 0; i < count; ++i) SwapOne(src + 3 * i, dst + 3 * i);
}

using Swapper = void (*)(const uint8_t*, uint8_t*, size_t);

#if defined(__x86_64__) || defined(__i386__)
constexpr size_t kBlockBytes = 32;
constexpr size_t kBlockPixels = kBlockBytes / 3;
typedef uint8_t Block __attribute__((vector_size(kBlockBytes)));

// Where byte i of a swapped block comes from when its ten pixels start at
// byte first: the mirror byte in its pixel, or itself outside the pixels.
constexpr size_t Source(size_t i, size_t first) {
  if (i < first || i >= first + 3 * kBlockPixels) return i;
  const size_t k = i - first;
  return first + k / 3 * 3 + 2 - k % 3;
}

template <size_t First, size_t... I>
[[gnu::always_inline]] inline void SwapBlock(const uint8_t* src, uint8_t* dst, std::index_sequence<I...>) {
  Block block;
  std::memcpy(&block, src, kBlockBytes);
  block = __builtin_shufflevector(block, block, Source(I, First)...);
  std::memcpy(dst, &block, kBlockBytes);
}

// Ten pixels a block. A block from the row's start also copies the first
// two bytes of the pixel after its ten, unswapped, for the next block to
// write again; so those blocks stop while one pixel is left, and one more
// block ends exactly at the row's end. That one begins with the last two
// bytes of a pixel, which is written again after it.
[[gnu::target("avx2")]] void SwapBlocks(const uint8_t* src, uint8_t* dst, size_t count) {
  if (count <= kBlockPixels) return SwapEach(src, dst, count);
  constexpr auto bytes = std::make_index_sequence<kBlockBytes>();
  for (size_t i = 0; i + kBlockPixels < count; i += kBlockPixels) SwapBlock<0>(src + 3 * i, dst + 3 * i, bytes);
  const size_t last = 3 * count - kBlockBytes;
  SwapBlock<kBlockBytes - 3 * kBlockPixels>(src + last, dst + last, bytes);
  const size_t before = count - kBlockPixels - 1;
  SwapOne(src + 3 * before, dst + 3 * before);
}
#endif

#if defined(__x86_64__) || defined(__i386__)
// AVX2 in the processor, with its registers saved by the system. Asked on
// first use rather than by the compiler's check, which asks at every
// program's start: a hypervisor makes each question slow.
bool HasAvx2() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d) || (c & bit_OSXSAVE) == 0 || (c & bit_AVX) == 0) return false;
  unsigned low = 0, high = 0;
  __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  constexpr unsigned kVectorStates = 6;  // the SSE and AVX register states
  if ((low & kVectorStates) != kVectorStates) return false;
  return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_AVX2) != 0;
}
#endif

Swapper Best() {
#if defined(__x86_64__) || defined(__i386__)
  if (HasAvx2()) return SwapBlocks;
#endif
  return SwapEach;
}

}  // namespace

void SwapRedBlue(const uint8_t* src, uint8_t* dst, size_t count) {
  static const Swapper swap = Best();
  swap(src, dst, count);
}

}  // namespace rgb
