// Any input the binary reader accepts must be written back byte for byte:
// the stream behind the resource header when there is one, else all of it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/exceptions.h"
#include "streaming/codecs.h"

namespace {

// The header is FF 0A 00, a zero-terminated name, 2 flag bytes and a 4-byte
// size; the reader has already checked all of it.
std::string_view StreamPart(std::string_view input) {
  if (!stream::HasResourceHeader(input)) return input;
  return input.substr(input.find('\0', 3) + 1 + 2 + 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  stream::ObjectNode root;
  try {
    root = stream::ReadBinary(input);
  } catch (const EReadError&) {
    return 0;
  }
  const std::string_view expected = StreamPart(input);
  const std::string written = stream::WriteBinary(root);
  if (written != expected) {
    const auto diff = std::mismatch(expected.begin(), expected.end(), written.begin(), written.end());
    std::fprintf(stderr, "binary round trip: %zu stream bytes read, %zu written, first difference at offset %td\n",
                 expected.size(), written.size(), diff.first - expected.begin());
    std::abort();
  }
  return 0;
}
