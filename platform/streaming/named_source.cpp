#include "core/exceptions.h"
#include "streaming/codecs.h"

namespace stream {

ObjectNode ReadNamed(std::string_view bytes, const std::string& sourceName, ObjectNode (*read)(std::string_view)) {
  try {
    return read(bytes);
  } catch (const EReadError& e) {
    throw EReadError(sourceName + ": " + e.Message());
  }
}

}  // namespace stream
