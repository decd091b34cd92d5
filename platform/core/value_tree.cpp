/*
 * Builds, clears and describes the values of the form stream's tree. The tag decides which member
 * of a Value holds its content, so the builders set the two together and the queries look at the
 * tag first. Text held as UTF-8 or UTF-16 is converted to Windows-1252 only when AnsiText is asked
 * for it, leaving the stored form as it was read.
 */
#include <letrix/core/value_tree.h>

#include <letrix/core/utf.h>
#include <letrix/core/win1252.h>

namespace stream {
namespace {

// A lone surrogate has no character to map, so it becomes '?' like any
// other unmappable code point.
std::string WideToWin1252(const std::u16string& wide) {
  std::string out;
  // Enough for the whole result, as each step consumes one or two units and adds one byte.
  out.reserve(wide.size());
  for (size_t i = 0; i < wide.size();) {
    const char32_t cp = NextUtf16(wide, i);
    out += IsHighSurrogate(cp) || IsLowSurrogate(cp) ? '?' : static_cast<char>(CodePointToWin1252(cp));
  }
  return out;
}

}  // namespace

Value Value::Integer(int64_t v) {
  Value value;
  value.integer = v;
  // Tried from the narrowest up, so the first fit is the smallest: 127 is Int8, 128 is Int16 and
  // 40000 is Int32.
  if (v >= INT8_MIN && v <= INT8_MAX) value.tag = Tag::Int8;
  else if (v >= INT16_MIN && v <= INT16_MAX) value.tag = Tag::Int16;
  else if (v >= INT32_MIN && v <= INT32_MAX) value.tag = Tag::Int32;
  else value.tag = Tag::Int64;
  return value;
}

Value Value::Str(std::string ansi) {
  Value value;
  // 255 bytes still make a String; 256 make an LString.
  value.tag = ansi.size() > 255 ? Tag::LString : Tag::String;
  value.bytes = std::move(ansi);
  return value;
}

Value Value::Identifier(std::string name) {
  Value value;
  value.tag = Tag::Ident;
  value.bytes = std::move(name);
  return value;
}

Value Value::Boolean(bool v) {
  Value value;
  value.tag = v ? Tag::True : Tag::False;
  return value;
}

Value Value::Bytes(std::string data) {
  Value value;
  value.tag = Tag::Binary;
  value.bytes = std::move(data);
  return value;
}

Value Value::SetOf(std::vector<std::string> names) {
  Value value;
  value.tag = Tag::Set;
  value.set = std::move(names);
  return value;
}

Value Value::ListOf(std::vector<Value> values) {
  Value value;
  value.tag = Tag::List;
  value.list = std::move(values);
  return value;
}

void Value::Reset() {
  tag = Tag::Null;
  integer = 0;
  bytes.clear();
  // Must go back to a null view, or Data() would keep returning the former payload instead of
  // bytes.
  inPlace = {};
  wide.clear();
  extended = {};
  real = 0;
  set.clear();
  list.clear();
  items.clear();
}

bool Value::IsInteger() const {
  return tag == Tag::Int8 || tag == Tag::Int16 || tag == Tag::Int32 || tag == Tag::Int64;
}

bool Value::IsString() const {
  return tag == Tag::String || tag == Tag::LString || tag == Tag::WString || tag == Tag::Utf8String;
}

std::string Value::AnsiText() const {
  switch (tag) {
    case Tag::String:
    case Tag::LString: return bytes;
    case Tag::Utf8String: return Utf8ToWin1252(bytes);
    case Tag::WString: return WideToWin1252(wide);
    // Other kinds give an empty string, the same as an empty text does; ask IsString first where
    // that matters.
    default: return {};
  }
}

std::string Value::KindName() const {
  switch (tag) {
    case Tag::Null: return "Null";
    case Tag::List: return "a list";
    case Tag::Int8:
    case Tag::Int16:
    case Tag::Int32:
    case Tag::Int64: return "an integer";
    case Tag::Extended:
    case Tag::Single:
    case Tag::Double: return "a floating-point number";
    case Tag::Currency: return "a currency amount";
    case Tag::Date: return "a date";
    case Tag::String:
    case Tag::LString:
    case Tag::WString:
    case Tag::Utf8String: return "a string";
    case Tag::Ident: return "an identifier";
    case Tag::False:
    case Tag::True: return "a boolean";
    case Tag::Binary: return "binary data";
    case Tag::Set: return "a set";
    case Tag::Nil: return "nil";
    case Tag::Collection: return "a collection";
  }
  // Reached by a number outside the enumeration, which a Tag can hold as it is a plain byte
  // underneath.
  return "a value with tag " + std::to_string(static_cast<int>(tag));
}

std::string SourcePosition::Describe() const {
  if (line > 0) return "line " + std::to_string(line) + ", column " + std::to_string(column);
  return "offset " + std::to_string(offset);
}

}  // namespace stream
