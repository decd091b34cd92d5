#pragma once
// Room made for a writer's output before it is written, so that a large
// output is not copied each time it outgrows its buffer. Only the pages
// written are ever resident; where even the address space cannot be had,
// the output grows as it goes instead.
#include <new>
#include <string>

namespace stream {

inline void MakeOutputRoom(std::string& out, size_t bytes) {
  try {
    out.reserve(bytes);
  } catch (const std::bad_alloc&) {}
}

}  // namespace stream
