/*
 * Decides whether a property is written and converts between stream values and C++ types. The
 * property builders call the To functions inside their setters' arguments, so a value that does
 * not fit throws before the component is touched. The From functions make the values that getters
 * return.
 */
#include <letrix/core/property.h>

#include <limits>

using stream::Tag;
using stream::Value;

Stored Stored::Always() { return {Mode::Always, 0, {}}; }
Stored Stored::Never() { return {Mode::Never, 0, {}}; }
Stored Stored::Default(int64_t value) { return {Mode::Default, value, {}}; }
Stored Stored::NotEmpty() { return {Mode::NotEmpty, 0, {}}; }
Stored Stored::When(std::function<bool(const TPersistent&)> predicate) { return {Mode::When, 0, std::move(predicate)}; }

bool PropInfo::IsStored(const TPersistent& instance) const {
  switch (stored.mode) {
    case Stored::Mode::Always: return true;
    case Stored::Mode::Never: return false;
    // Compares plain numbers without building a stream value. The property must have an ordinal,
    // which the builders give only to integers, booleans, enumerations and sets.
    case Stored::Mode::Default: return ordinal(instance) != stored.defaultValue;
    case Stored::Mode::When: return stored.predicate(instance);
    case Stored::Mode::NotEmpty: break;
  }
  // NotEmpty needs a get, which Object properties lack. Text, binary data and lists sit in
  // different members of the value, so one that is filled is enough.
  const Value v = get(instance);
  return !v.bytes.empty() || !v.wide.empty() || !v.list.empty();
}

namespace propvalue {
namespace {
[[noreturn]] void Expected(const char* what, const Value& v) {
  throw EConvertError(std::string("expected ") + what + ", found " + v.KindName());
}
}  // namespace

int64_t ToInteger(const Value& v) {
  if (!v.IsInteger()) Expected("an integer", v);
  return v.integer;
}

int32_t ToInt32(const Value& v) {
  const int64_t i = ToInteger(v);
  // Checked while still 64 bits wide: 2147483648 is refused here, where the cast alone would make
  // it negative.
  if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
    throw EConvertError("value out of range: " + std::to_string(i));
  return static_cast<int32_t>(i);
}

bool ToBoolean(const Value& v) {
  if (!v.IsBoolean()) Expected("a boolean", v);
  return v.tag == Tag::True;
}

std::string ToAnsi(const Value& v) {
  if (!v.IsString()) Expected("a string", v);
  return v.AnsiText();
}

std::string ToIdentName(const Value& v) {
  // Nil becomes an empty name, which for an event means no handler.
  if (v.tag == Tag::Nil) return {};
  if (v.tag != Tag::Ident) Expected("an identifier", v);
  return v.bytes;
}

int64_t ToIdent(const Value& v, const IdentTable& table) {
  if (v.tag != Tag::Ident) Expected("an identifier", v);
  const auto value = table.ValueOf(v.bytes);
  if (!value) throw EConvertError("unknown identifier '" + v.bytes + "' for " + std::string(table.TypeName()));
  return *value;
}

uint32_t ToSet(const Value& v, const IdentTable& table) {
  if (v.tag != Tag::Set) Expected("a set", v);
  uint32_t bits = 0;
  for (const auto& name : v.set) {
    const auto value = table.ValueOf(name);
    if (!value) throw EConvertError("unknown identifier '" + name + "' for " + std::string(table.TypeName()));
    // Entry values are bit numbers and must lie from 0 to 31. Names with values 0 and 3 give 1 | 8
    // = 9; a repeated name changes nothing, and an empty set gives 0.
    bits |= 1u << *value;
  }
  return bits;
}

std::vector<std::string> ToStrings(const Value& v) {
  if (v.tag != Tag::List) Expected("a list", v);
  std::vector<std::string> lines;
  lines.reserve(v.list.size());
  // One item that is not a string throws, and the whole list is given up.
  for (const auto& item : v.list) lines.push_back(ToAnsi(item));
  return lines;
}

std::string_view ToBinary(const Value& v) {
  if (v.tag != Tag::Binary) Expected("binary data", v);
  // The view points into v, so v must outlive its use.
  return v.Data();
}

Value FromIdent(int64_t value, const IdentTable& table) {
  const auto name = table.NameOf(value);
  // A value the table has no name for is written as a number.
  return name ? Value::Identifier(std::string(*name)) : Value::Integer(value);
}

Value FromSet(uint32_t bits, const IdentTable& table) {
  std::vector<std::string> names;
  // Names come out in table order, whatever order they were read in; a bit without an entry gives
  // no name.
  for (const auto& e : table.Entries())
    if (bits & (1u << e.value)) names.emplace_back(e.name);
  return Value::SetOf(std::move(names));
}

Value FromStrings(const std::vector<std::string>& lines) {
  std::vector<Value> values;
  values.reserve(lines.size());
  for (const auto& line : lines) values.push_back(Value::Str(line));
  return Value::ListOf(std::move(values));
}
}  // namespace propvalue
