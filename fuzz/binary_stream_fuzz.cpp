// Any input the binary reader accepts must be written back byte for byte:
// the stream behind the resource header when there is one, else all of it.
// The same bytes must also come back through the text form, which converts
// into the binary stream without loss.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <letrix/core/exceptions.h>
#include <letrix/streaming/codecs.h>

namespace {

// The header is FF 0A 00, a zero-terminated name, 2 flag bytes and a 4-byte
// size; the reader has already checked all of it.
std::string_view StreamPart(std::string_view input) {
  if (!stream::HasResourceHeader(input)) return input;
  return input.substr(input.find('\0', 3) + 1 + 2 + 4);
}

// NUL bytes after the stream's end, as files copied through old tools carry
// them, are dropped by the reader: what comes back is the stream without them.
std::string_view WithoutPadding(std::string_view stream, const std::string& written) {
  const bool padded = written.size() < stream.size() && stream.starts_with(written) &&
                      stream.find_first_not_of('\0', written.size()) == std::string_view::npos;
  return padded ? stream.substr(0, written.size()) : stream;
}

void ExpectSame(std::string_view stream, const std::string& written, const char* path) {
  const std::string_view expected = WithoutPadding(stream, written);
  if (written == expected) return;
  const auto diff = std::mismatch(expected.begin(), expected.end(), written.begin(), written.end());
  std::fprintf(stderr, "%s: %zu stream bytes read, %zu written, first difference at offset %td\n", path,
               expected.size(), written.size(), diff.first - expected.begin());
  std::abort();
}

// The format's notations may refuse a value they have no notation for; what
// they write reads back in them alone and writes again as the same text.
void ExpectFormatTextSettles(const stream::ObjectNode& root) {
  std::string plain;
  try {
    plain = stream::WriteText(root, stream::TextNotation::Standard);
  } catch (const EConvertError&) {
    return;
  }
  stream::TextNotation notation = stream::TextNotation::Exact;
  const std::string again = stream::WriteText(stream::ReadText(plain, notation), stream::TextNotation::Standard);
  if (notation != stream::TextNotation::Standard || again != plain) {
    std::fprintf(stderr, "binary -> format text -> format text changed\n--- first:\n%s\n--- then:\n%s\n", plain.c_str(),
                 again.c_str());
    std::abort();
  }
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
  ExpectSame(expected, stream::WriteBinary(root), "binary -> binary");
  // Entry by entry, each read over the last one of its level, in place.
  ExpectSame(expected,
             stream::WriteBinary([&](stream::EntrySink& sink) { stream::ReadBinaryEntriesInPlace(input, sink); }),
             "binary entries in place -> binary");
  const std::string text = stream::WriteText(root);
  stream::ObjectNode fromText;
  try {
    fromText = stream::ReadText(text);
  } catch (const EReadError& e) {
    std::fprintf(stderr, "binary -> text: the text written does not read back: %s\n--- text:\n%s\n", e.what(),
                 text.c_str());
    std::abort();
  }
  ExpectSame(expected, stream::WriteBinary(fromText), "binary -> text -> binary");
  ExpectFormatTextSettles(root);
  return 0;
}
