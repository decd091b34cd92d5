/*
 * Converts between a Value's floating-point fields and the bytes stored for its tag. FloatPayload
 * and SetFloatPayload are inverses that choose the field by tag, so the tag must be set before
 * either is called. FloatSpelling compares these bytes to decide whether a decimal text reads back
 * exactly.
 */
#include <letrix/streaming/float_payload.h>

#include <bit>
#include <cstring>
#include <limits>

#include <letrix/streaming/little_endian.h>

namespace stream {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "Extended needs the x87 80-bit long double");

constexpr uint32_t kSingleExponent = 0x7F800000;
constexpr uint64_t kDoubleExponent = 0x7FF0000000000000;

// Converting a signalling NaN between float and double quiets it, so NaNs
// move their payload by hand; every other Single is exact as a double.
uint32_t SingleBits(double real) {
  const auto bits = std::bit_cast<uint64_t>(real);
  // Only a NaN differs from itself. Its sign moves from bit 63 to 31, and the top 23 of its 52
  // fraction bits are kept.
  if (real != real)
    return static_cast<uint32_t>(bits >> 32 & 0x80000000) | kSingleExponent |
           static_cast<uint32_t>(bits >> 29 & 0x7FFFFF);
  return std::bit_cast<uint32_t>(static_cast<float>(real));
}

double SingleValue(uint32_t bits) {
  const float single = std::bit_cast<float>(bits);
  // The reverse shifts: 0x7F800001 becomes 0x7FF0000020000000, which SingleBits turns back into
  // 0x7F800001.
  if (single != single)
    return std::bit_cast<double>(static_cast<uint64_t>(bits & 0x80000000) << 32 | kDoubleExponent |
                                 static_cast<uint64_t>(bits & 0x7FFFFF) << 29);
  return single;
}

}  // namespace

size_t FloatPayloadSize(Tag tag) {
  switch (tag) {
    case Tag::Extended: return 10;
    case Tag::Single: return 4;
    case Tag::Currency:
    case Tag::Date:
    case Tag::Double: return 8;
    default: return 0;
  }
}

std::string FloatPayload(const Value& value) {
  std::string out;
  switch (value.tag) {
    case Tag::Extended: out.assign(value.extended.begin(), value.extended.end()); break;
    case Tag::Single: AppendLittleEndian(out, SingleBits(value.real), 4); break;
    // Currency travels as its scaled integer, never through real, so no amount is rounded.
    case Tag::Currency: AppendLittleEndian(out, static_cast<uint64_t>(value.integer), 8); break;
    case Tag::Date:
    case Tag::Double: AppendLittleEndian(out, std::bit_cast<uint64_t>(value.real), 8); break;
    default: break;
  }
  return out;
}

void SetFloatPayload(Value& value, std::string_view payload) {
  const uint64_t bits = ReadLittleEndian(payload);
  switch (value.tag) {
    // Ten bytes do not fit in bits, so Extended is copied straight from the payload.
    case Tag::Extended: std::memcpy(value.extended.data(), payload.data(), value.extended.size()); break;
    case Tag::Single: value.real = SingleValue(static_cast<uint32_t>(bits)); break;
    case Tag::Currency: value.integer = static_cast<int64_t>(bits); break;
    case Tag::Date:
    case Tag::Double: value.real = std::bit_cast<double>(bits); break;
    default: break;
  }
}

long double ExtendedValue(const Value& value) {
  long double x = 0;
  // Copies the stored bytes alone, since a long double is larger in memory, padded after its 80
  // bits.
  std::memcpy(&x, value.extended.data(), value.extended.size());
  return x;
}

void SetExtendedValue(Value& value, long double x) { std::memcpy(value.extended.data(), &x, value.extended.size()); }

}  // namespace stream
