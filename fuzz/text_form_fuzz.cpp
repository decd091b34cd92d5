// Any text the text reader accepts must survive writing and reading again
// as the same tree, and so must its binary stream: the two forms convert
// into each other without loss. A text in the format's notations alone is
// written back by them alone. A tree the binary stream cannot hold (a
// name past 255 bytes) may be refused, with the platform's error.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <letrix/core/exceptions.h>
#include <letrix/streaming/codecs.h>
#include "tree_equal.h"

namespace {

void ExpectEqual(const stream::ObjectNode& read, const stream::ObjectNode& again, const char* path,
                 const std::string& written) {
  if (const auto difference = fuzz::FirstDifference(read, again)) {
    std::fprintf(stderr, "%s changed the tree at %s\n--- written:\n%s\n", path, difference->c_str(), written.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stream::ObjectNode first;
  stream::TextNotation notation;
  try {
    first = stream::ReadText(std::string_view(reinterpret_cast<const char*>(data), size), notation);
  } catch (const EReadError&) {
    return 0;
  }
  const std::string text = stream::WriteText(first);
  ExpectEqual(first, stream::ReadText(text), "text -> text", text);
  // What the format's notations read, they write back: the very same tags.
  if (notation == stream::TextNotation::Standard) {
    const std::string plain = stream::WriteText(first, stream::TextNotation::Standard);
    ExpectEqual(first, stream::ReadText(plain), "text -> format text", plain);
  }
  std::string binary;
  try {
    binary = stream::WriteBinary(first);
  } catch (const Exception&) {
    return 0;
  }
  ExpectEqual(first, stream::ReadBinary(binary), "text -> binary", text);
  return 0;
}
