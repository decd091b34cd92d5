#pragma once
// Where a writer's bytes go as it makes them, a piece at a time, so that
// an output that goes to a file is never held whole.
#include <string>
#include <string_view>

#include <letrix/streaming/output_room.h>

namespace stream {

// Throws to refuse bytes (a write that fails); the writer stops there.
class ByteOutput {
 public:
  virtual void Write(std::string_view bytes) = 0;
  // Puts bytes over as many already written, offset bytes from the start:
  // for a length known only once what follows it is written.
  virtual void Overwrite(size_t offset, std::string_view bytes) = 0;

 protected:
  ~ByteOutput() = default;
};

// The whole output in memory, with room made for sizeHint bytes at once.
class StringOutput final : public ByteOutput {
 public:
  explicit StringOutput(size_t sizeHint = 0) { MakeOutputRoom(FBytes, sizeHint); }
  void Write(std::string_view bytes) override { FBytes += bytes; }
  void Overwrite(size_t offset, std::string_view bytes) override { FBytes.replace(offset, bytes.size(), bytes); }
  std::string Take() { return std::move(FBytes); }

 private:
  std::string FBytes;
};

// What a writer keeps before handing it on: large enough that a file gets
// few writes, small beside any output worth streaming.
constexpr size_t kOutputPieceBytes = 1 << 16;

}  // namespace stream
