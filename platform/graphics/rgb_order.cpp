#include <letrix/graphics/rgb_order.h>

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
// short rows and of processors without the vector extensions below.
void SwapEach(const uint8_t* src, uint8_t* dst, size_t count) {
  for (size_t i = 0; i < count; ++i) SwapOne(src + 3 * i, dst + 3 * i);
}

#if defined(__x86_64__) || defined(__i386__)
template <size_t Bytes>
struct BlockOf {
  typedef uint8_t Type __attribute__((vector_size(Bytes)));
  static constexpr size_t kPixels = Bytes / 3;
  // Where byte i of a swapped block comes from when its pixels start at
  // byte first: the mirror byte in its pixel, or itself outside the pixels.
  static constexpr size_t Source(size_t i, size_t first) {
    if (i < first || i >= first + 3 * kPixels) return i;
    const size_t k = i - first;
    return first + k / 3 * 3 + 2 - k % 3;
  }
};

template <size_t Bytes, size_t First, size_t... I>
[[gnu::always_inline]] inline void SwapBlock(const uint8_t* src, uint8_t* dst, std::index_sequence<I...>) {
  using Block = BlockOf<Bytes>;
  typename Block::Type block;
  std::memcpy(&block, src, Bytes);
  block = __builtin_shufflevector(block, block, Block::Source(I, First)...);
  std::memcpy(dst, &block, Bytes);
}

// As many whole pixels a block as it holds. A block from the row's start
// also copies the first bytes of the pixel after them, unswapped, for the
// next block to write again; so those blocks stop while one pixel is left,
// and one more block ends exactly at the row's end. That one begins with
// the last bytes of a pixel, which is written again after it.
template <size_t Bytes>
[[gnu::always_inline]] inline void SwapBlocks(const uint8_t* src, uint8_t* dst, size_t count) {
  constexpr size_t kPixels = BlockOf<Bytes>::kPixels;
  constexpr auto bytes = std::make_index_sequence<Bytes>();
  for (size_t i = 0; i + kPixels < count; i += kPixels) SwapBlock<Bytes, 0>(src + 3 * i, dst + 3 * i, bytes);
  const size_t last = 3 * count - Bytes;
  SwapBlock<Bytes, Bytes - 3 * kPixels>(src + last, dst + last, bytes);
  const size_t before = count - kPixels - 1;
  SwapOne(src + 3 * before, dst + 3 * before);
}

// Ten pixels a block, in two AVX2 shuffles.
[[gnu::target("avx2")]] void SwapAvx2(const uint8_t* src, uint8_t* dst, size_t count) {
  if (count <= BlockOf<32>::kPixels) return SwapEach(src, dst, count);
  SwapBlocks<32>(src, dst, count);
}

// Twenty-one pixels a block, in one byte permutation; shorter rows take
// the AVX2 path, which every processor with these extensions has.
[[gnu::target("avx512bw,avx512vbmi")]] void SwapAvx512Vbmi(const uint8_t* src, uint8_t* dst, size_t count) {
  if (count <= BlockOf<64>::kPixels) return SwapAvx2(src, dst, count);
  SwapBlocks<64>(src, dst, count);
}

struct Extensions {
  bool avx2 = false;
  bool avx512vbmi = false;
};

// What the processor has and the system saves the registers of. Asked when
// first needed rather than by the compiler's check, which asks at every
// program's start: a hypervisor makes each question slow.
Extensions AskProcessor() {
  Extensions found;
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d) || (c & bit_OSXSAVE) == 0) return found;
  const bool avx = (c & bit_AVX) != 0;
  unsigned saved = 0, high = 0;
  __asm__("xgetbv" : "=a"(saved), "=d"(high) : "c"(0));
  constexpr unsigned kAvxStates = 0x06;     // SSE and AVX registers
  constexpr unsigned kAvx512States = 0xE6;  // and the mask and upper vector registers
  if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return found;
  found.avx2 = avx && (saved & kAvxStates) == kAvxStates && (b & bit_AVX2) != 0;
  found.avx512vbmi = found.avx2 && (saved & kAvx512States) == kAvx512States && (b & bit_AVX512F) != 0 &&
                     (b & bit_AVX512BW) != 0 && (c & bit_AVX512VBMI) != 0;
  return found;
}
#endif

}  // namespace

std::vector<SwapPath> SwapPaths() {
  std::vector<SwapPath> paths;
#if defined(__x86_64__) || defined(__i386__)
  const Extensions extensions = AskProcessor();
  if (extensions.avx512vbmi) paths.push_back({"AVX-512 VBMI", SwapAvx512Vbmi});
  if (extensions.avx2) paths.push_back({"AVX2", SwapAvx2});
#endif
  paths.push_back({"one pixel at a time", SwapEach});
  return paths;
}

void SwapRedBlue(const uint8_t* src, uint8_t* dst, size_t count) {
  static const auto swap = SwapPaths().front().swap;
  swap(src, dst, count);
}

}  // namespace rgb
