/*
 * Runs a reader and puts the source's name before its EReadError message; other exceptions pass
 * through unchanged.
 */
#include <letrix/core/exceptions.h>
#include <letrix/streaming/codecs.h>

namespace stream {

ObjectNode ReadNamed(std::string_view bytes, const std::string& sourceName,
                     const std::function<ObjectNode(std::string_view)>& read) {
  try {
    return read(bytes);
  } catch (const EReadError& e) {
    throw EReadError(sourceName + ": " + e.Message());
  }
}

}  // namespace stream
