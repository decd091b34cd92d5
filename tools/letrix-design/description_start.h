#pragma once
// Whether the first bytes of a stream can start a window description, so
// that a stream that is neither form (/dev/zero, say) is refused at once,
// not after reading it whole.
#include <string_view>

namespace design {

// False while start is too short to tell; true once it may start either
// form. Throws EReadError naming name when it can start neither.
bool CheckDescriptionStart(std::string_view name, std::string_view start);

}  // namespace design
