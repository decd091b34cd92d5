// Any text the text reader accepts must survive writing and reading again
// as the same tree.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/exceptions.h"
#include "streaming/codecs.h"
#include "tree_equal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stream::ObjectNode first;
  try {
    first = stream::ReadText(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const EReadError&) {
    return 0;
  }
  const std::string written = stream::WriteText(first);
  const stream::ObjectNode second = stream::ReadText(written);
  if (const auto difference = fuzz::FirstDifference(first, second)) {
    std::fprintf(stderr, "text round trip changed the tree at %s\n--- written:\n%s\n", difference->c_str(),
                 written.c_str());
    std::abort();
  }
  return 0;
}
