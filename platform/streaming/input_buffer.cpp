/*
 * Keeps input bytes in private anonymous pages that grow while being filled and are then unmapped
 * from the front as reading moves on. resize comes first, DoneBelow afterwards. FReleased divides
 * the mapping: pages below it are gone, those from there up to FMapped still belong to the object,
 * and Unmap frees just that remainder.
 */
#include <letrix/streaming/input_buffer.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <utility>

namespace stream {
namespace {

size_t PageSize() {
  static const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  return page;
}

size_t WholePages(size_t bytes) { return (bytes + PageSize() - 1) / PageSize() * PageSize(); }

}  // namespace

InputBuffer::InputBuffer(size_t releaseStep) : FReleaseStep(std::max(WholePages(releaseStep), PageSize())) {}

InputBuffer::~InputBuffer() { Unmap(); }

InputBuffer::InputBuffer(InputBuffer&& other) noexcept
    : FData(std::exchange(other.FData, nullptr)),
      FSize(std::exchange(other.FSize, 0)),
      FMapped(std::exchange(other.FMapped, 0)),
      FReleased(std::exchange(other.FReleased, 0)),
      FReleaseStep(other.FReleaseStep) {}

InputBuffer& InputBuffer::operator=(InputBuffer&& other) noexcept {
  if (this != &other) {
    Unmap();
    FData = std::exchange(other.FData, nullptr);
    FSize = std::exchange(other.FSize, 0);
    FMapped = std::exchange(other.FMapped, 0);
    FReleased = std::exchange(other.FReleased, 0);
    FReleaseStep = other.FReleaseStep;
  }
  return *this;
}

void InputBuffer::Unmap() {
  // munmap refuses a length of zero, and addresses below FReleased may by now hold someone else's
  // mapping.
  if (FMapped > FReleased) ::munmap(FData + FReleased, FMapped - FReleased);
  FData = nullptr;
  FSize = FMapped = FReleased = 0;
}

// Fresh anonymous pages cost nothing until written, so room made past
// what is read is free; it is given back when the size is cut.
void InputBuffer::resize(size_t size) {
  if (FReleased != 0) throw std::logic_error("an input buffer is resized after pages of it were given back");
  const size_t mapped = WholePages(size);
  // With pages of 4096 bytes, going from 5000 to 8000 stays within the same 8192, so no system
  // call is needed.
  if (mapped == FMapped) {
    FSize = size;
    return;
  }
  if (mapped == 0) {
    Unmap();
    return;
  }
  void* room = FData == nullptr ? ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                                : ::mremap(FData, FMapped, mapped, MREMAP_MAYMOVE);
  // Thrown before the fields change, so the old mapping and its bytes stay valid.
  if (room == MAP_FAILED) throw std::bad_alloc();
  FData = static_cast<char*>(room);
  FMapped = mapped;
  FSize = size;
}

void InputBuffer::DoneBelow(const char* done) {
  const auto start = reinterpret_cast<std::uintptr_t>(FData);
  const auto at = reinterpret_cast<std::uintptr_t>(done);
  if (FData == nullptr || at < start || at > start + FSize) return;
  // Rounded down, as the page holding done is still being read: offset 10000 gives 8192 with
  // 4096-byte pages.
  const size_t below = (at - start) / PageSize() * PageSize();
  if (below < FReleased + FReleaseStep) return;
  ::munmap(FData + FReleased, below - FReleased);
  FReleased = below;
}

}  // namespace stream
