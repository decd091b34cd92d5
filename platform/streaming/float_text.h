#pragma once
// Decimal spellings of the floating-point tags that read back to the very
// same payload bytes. The spelling carries no suffix or annotation; the
// writer adds whatever names the tag.
#include <optional>
#include <string>
#include <string_view>

#include <letrix/core/value_tree.h>

namespace stream {

// None for NaNs, infinities and the x87 encodings no decimal number gives back.
std::optional<std::string> FloatSpelling(const Value& value);
// Digits with an optional sign, '.' and exponent, into value.tag's payload; false
// when the number does not fit that tag.
bool ParseFloatSpelling(std::string_view spelling, Value& value);

}  // namespace stream
