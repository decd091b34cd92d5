/*
 * Turns number and string tokens into tagged values. For a bare token the spelling picks the tag:
 * a number's '$', '.', exponent or suffix, a string's characters and length. Inside an annotation
 * the tag is given, and the token is checked against it. A token that does not fit goes to
 * TextError with its position, and the code after such a call relies on it not returning.
 */
#include <letrix/streaming/text_scalars.h>

#include <charconv>
#include <limits>

#include <letrix/core/utf.h>
#include <letrix/streaming/currency_text.h>
#include <letrix/streaming/float_payload.h>
#include <letrix/streaming/float_text.h>
#include <letrix/streaming/text_notation.h>

namespace stream {
namespace {

size_t IntegerWidth(Tag tag) {
  switch (tag) {
    case Tag::Int8: return 1;
    case Tag::Int16: return 2;
    case Tag::Int32: return 4;
    default: return 8;
  }
}

// What a number token's spelling says about the value it gives.
struct NumberSpelling {
  explicit NumberSpelling(std::string_view text) : digits(text) {
    // Looked for first, because hexadecimal digits include c, d and e: $1C would otherwise lose
    // its last digit as a Currency suffix, and $1E5 would read as a float.
    hex = text.find('$') != std::string_view::npos;
    if (digits.front() == '+') digits.remove_prefix(1);
    const char last = static_cast<char>(text.back() | 0x20);
    if (!hex && (last == 's' || last == 'c' || last == 'd')) {
      suffix = last;
      digits.remove_suffix(1);
    }
    isFloat = !hex && digits.find_first_of(".eE") != std::string_view::npos;
  }
  bool IsInteger() const { return !isFloat && suffix == 0; }

  std::string_view digits;
  bool hex = false;
  bool isFloat = false;
  char suffix = 0;
};

int64_t ParseInteger(const Token& token) {
  std::string_view digits = token.text;
  const bool negative = digits.front() == '-';
  if (negative || digits.front() == '+') digits.remove_prefix(1);
  const bool hex = digits.front() == '$';
  if (hex) digits.remove_prefix(1);
  // Read unsigned, since the magnitude of the lowest int64_t, 9223372036854775808, is one past the
  // signed maximum; in decimal the limit lets it through only after a minus sign.
  uint64_t magnitude = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, hex ? 16 : 10);
  // Sixteen hexadecimal digits are the 64-bit two's complement
  // ($FFFFFFFFFFFFFFFF is -1), as other readers take them.
  const uint64_t limit = hex && !negative
                             ? std::numeric_limits<uint64_t>::max()
                             : static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
  // from_chars stops at the first character it cannot use, so the end pointer is checked as well:
  // 12x would otherwise pass as 12.
  if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || magnitude > limit)
    TextError(token.where, "the integer " + token.text + " does not fit in 64 bits");
  // Negating while still unsigned wraps instead of overflowing: 0 - 2^63 is 2^63 again, which
  // converts to the lowest int64_t.
  return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

// The digits come without a suffix; token serves the messages only. Currency has its own parser
// and is kept in value.integer. ParseFloatSpelling can learn the tag only from value, so it is set
// beforehand.
Value ParseFloat(Tag tag, std::string_view digits, const Token& token) {
  Value value;
  value.tag = tag;
  if (tag == Tag::Currency) {
    const CurrencyParse parsed = ParseCurrencySpelling(digits);
    if (!parsed.scaled) TextError(token.where, "the currency amount " + token.text + " " + parsed.problem);
    value.integer = *parsed.scaled;
    return value;
  }
  if (!ParseFloatSpelling(digits, value))
    TextError(token.where, "the number " + token.text + " does not fit in " + std::string(*AnnotationName(tag)));
  return value;
}

// An annotation may widen an integer but not narrow it. Value::Integer first picks the smallest
// tag: Int16(5) starts as Int8 and is retagged, while Int8(300) starts as Int16, 2 bytes against
// 1, and is refused.
Value AnnotatedInteger(Tag tag, const Token& inner, const std::string& what) {
  if (inner.kind != TokenKind::Number || !NumberSpelling(inner.text).IsInteger())
    TextError(inner.where, what + " needs an integer, found " + inner.Describe());
  Value value = Value::Integer(ParseInteger(inner));
  if (IntegerWidth(value.tag) > IntegerWidth(tag))
    TextError(inner.where, "the integer " + inner.text + " does not fit in " + what);
  value.tag = tag;
  return value;
}

// A decimal number, or the payload's own bytes where no number gives them.
Value AnnotatedFloat(Tag tag, const Token& inner, const std::string& what) {
  if (inner.kind == TokenKind::Binary) {
    if (inner.text.size() != FloatPayloadSize(tag))
      TextError(inner.where, what + " needs " + std::to_string(FloatPayloadSize(tag)) + " bytes, found " +
                                 std::to_string(inner.text.size()));
    Value value;
    value.tag = tag;
    SetFloatPayload(value, inner.text);
    return value;
  }
  // A suffix is refused, as the annotation already names the tag. The kind is tested first because
  // NumberSpelling needs a non-empty text.
  const bool decimal =
      inner.kind == TokenKind::Number && !NumberSpelling(inner.text).hex && NumberSpelling(inner.text).suffix == 0;
  if (!decimal) TextError(inner.where, what + " needs a decimal number or its bytes in { }, found " + inner.Describe());
  return ParseFloat(tag, inner.text, inner);
}

Value AnnotatedString(Tag tag, const Token& inner, const std::string& what) {
  Value value;
  value.tag = tag;
  if (tag == Tag::Utf8String && inner.kind == TokenKind::Binary) {
    value.bytes = inner.text;  // bytes that are not UTF-8
    return value;
  }
  if (inner.kind != TokenKind::String) TextError(inner.where, what + " needs a string, found " + inner.Describe());
  if (tag == Tag::WString) {
    value.wide = inner.str.Wide();
  } else if (tag == Tag::Utf8String) {
    const auto utf8 = Utf16ToUtf8(inner.str.Wide());
    if (!utf8) TextError(inner.where, what + " holds a surrogate code with no partner");
    value.bytes = *utf8;
  } else if (tag == Tag::LString) {
    StringChars text = inner.str.Decode();
    if (!text.ansiOk) TextError(inner.where, what + " has characters with no Windows-1252 byte");
    value.bytes = std::move(text.ansi);
  } else {
    value.bytes = ShortText(inner.str, inner.where, what);
  }
  return value;
}

}  // namespace

Value NumberValue(const Token& number) {
  const NumberSpelling spelling(number.text);
  // ParseInteger gets the whole token and handles the sign and '$' itself. With 12c the suffix
  // rules that out, and ParseFloat gets Currency with the digits 12.
  if (spelling.IsInteger()) return Value::Integer(ParseInteger(number));
  const Tag tag = spelling.suffix == 's'   ? Tag::Single
                  : spelling.suffix == 'c' ? Tag::Currency
                  : spelling.suffix == 'd' ? Tag::Date
                                           : Tag::Extended;
  return ParseFloat(tag, spelling.digits, number);
}

Value StringValue(const TextString& string) {
  StringChars text = string.Decode();
  if (text.ansiOk) return Value::Str(std::move(text.ansi));
  Value value;
  value.tag = Tag::WString;
  value.wide = std::move(text.wide);
  return value;
}

std::string ShortText(const TextString& string, const SourcePosition& where, const std::string& what) {
  const StringChars text = string.Decode();
  // Tested before the length, because ansi leaves out the characters that have no byte.
  if (!text.ansiOk) TextError(where, what + " has characters with no Windows-1252 byte");
  if (text.ansi.size() > 255)
    TextError(where,
              what + " is " + std::to_string(text.ansi.size()) + " bytes long, past the 255 a short string holds");
  return text.ansi;
}

Value AnnotatedValue(Tag tag, const Token& inner, const std::string& what) {
  if (tag == Tag::Int8 || tag == Tag::Int16 || tag == Tag::Int32 || tag == Tag::Int64)
    return AnnotatedInteger(tag, inner, what);
  // A nonzero payload size marks the float tags. Whatever is left is taken as a string, so callers
  // must pass only tags that have an annotation.
  if (FloatPayloadSize(tag) != 0) return AnnotatedFloat(tag, inner, what);
  return AnnotatedString(tag, inner, what);
}

}  // namespace stream
