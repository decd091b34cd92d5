#pragma once
// A description's bytes in memory of our own, not a mapping of the file
// (which another program could cut short under us), whose whole pages are
// given back as a reader tells it is past them: reading a large file then
// holds only a window of it beside what is made from it.
#include <cstddef>
#include <string_view>

#include <letrix/streaming/codecs.h>

namespace stream {

class InputBuffer final : public InputRelease {
 public:
  // Pages are given back once at least releaseStep bytes of them are done.
  explicit InputBuffer(size_t releaseStep = size_t{1} << 20);
  ~InputBuffer();
  InputBuffer(InputBuffer&& other) noexcept;
  InputBuffer& operator=(InputBuffer&& other) noexcept;

  // For filling: the first size bytes kept as they are. Only before any
  // page was given back; throws std::bad_alloc when no room is left.
  void resize(size_t size);
  char* data() { return FData; }
  size_t size() const { return FSize; }
  // The bytes, of which those below the last point done are unmapped:
  // whole-input checks come before the first release.
  std::string_view View() const { return {FData, FSize}; }

  void DoneBelow(const char* done) override;

 private:
  void Unmap();

  char* FData = nullptr;
  size_t FSize = 0;
  size_t FMapped = 0;    // bytes mapped from FData, whole pages
  size_t FReleased = 0;  // bytes from FData given back, whole pages
  size_t FReleaseStep;
};

}  // namespace stream
