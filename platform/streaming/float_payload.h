#pragma once
// The fixed-size payloads of the floating-point tags (Extended, Single,
// Currency, Date, Double) exactly as the binary stream stores them. The text
// form falls back to these bytes where a decimal number cannot carry them.
#include <string>
#include <string_view>

#include <letrix/core/value_tree.h>

namespace stream {

size_t FloatPayloadSize(Tag tag);  // 0 for the other tags
std::string FloatPayload(const Value& value);
// payload.size() must be FloatPayloadSize(value.tag).
void SetFloatPayload(Value& value, std::string_view payload);

// The value of an Extended and back; long double is the x87 format here.
long double ExtendedValue(const Value& value);
void SetExtendedValue(Value& value, long double x);

}  // namespace stream
