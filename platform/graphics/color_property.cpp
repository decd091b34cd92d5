/*
 * Converts colour properties between stream values and 32-bit colours; both directions look
 * identifiers up in the one ColorIdents table.
 */
#include <letrix/graphics/color_property.h>

#include <letrix/graphics/color.h>

namespace propvalue {

int32_t ToColor(const stream::Value& v) {
  if (v.tag == stream::Tag::Ident) return static_cast<int32_t>(ToIdent(v, ColorIdents()));
  return ToInt32(v);
}

stream::Value FromColor(int32_t color) { return FromIdent(color, ColorIdents()); }

}  // namespace propvalue
