#pragma once
// The floor of loading a window description: one walk over the binary
// stream that skips every value except the pictures' data, and decodes each
// picture's BMP into pixels it owns. No tree, no components, no checks past
// what the walk needs: what any loader has to do at the least.
#include <string_view>
#include <vector>

#include <letrix/graphics/bmp_codec.h>

namespace bench {

// The pictures of every "Picture.Data" property, in stored order.
std::vector<bmp::Image> WalkAndDecode(std::string_view file);

}  // namespace bench
