#pragma once
// The storage of a bitmap's pixels. Growing it leaves the new bytes unset:
// every path that makes pixels writes all of them at once, so zeroing them
// first would be a second pass over the memory for nothing.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

template <class T>
struct UnsetAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };
  UnsetAllocator() = default;
  template <class U>
  UnsetAllocator(const UnsetAllocator<U>&) noexcept {}

  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

using PixelBytes = std::vector<uint8_t, UnsetAllocator<uint8_t>>;
