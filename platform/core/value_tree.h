#pragma once
// The form stream as a tree, independent of its binary or text encoding.
// A value remembers the exact tag it was read with, so that the codecs can
// write back exactly what they read.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stream {

enum class Tag : uint8_t {
  Null = 0,
  List = 1,
  Int8 = 2,
  Int16 = 3,
  Int32 = 4,
  Extended = 5,
  String = 6,
  Ident = 7,
  False = 8,
  True = 9,
  Binary = 10,
  Set = 11,
  LString = 12,
  Nil = 13,
  Collection = 14,
  Single = 15,
  Currency = 16,
  Date = 17,
  WString = 18,
  Int64 = 19,
  Utf8String = 20,
  Double = 21,
};
constexpr uint8_t kLastTag = 21;

// Where a value came from, for error messages: a byte offset in a binary
// stream or a line and column in a text one.
struct SourcePosition {
  size_t offset = 0;
  int line = 0;
  int column = 0;
  std::string Describe() const;  // "offset 123" or "line 4, column 7"
};

struct Value;
struct Property;

struct CollectionItem {
  std::optional<std::vector<Value>> order;  // holds exactly one integer value when present
  std::vector<Property> properties;
};

struct Value {
  Tag tag = Tag::Null;
  int64_t integer = 0;  // Int8/16/32/64; Currency as the raw ×10000 integer
  std::string bytes;    // String, LString, Ident, Binary, Utf8String (raw bytes)
  // Binary data read in place (ReadBinaryEntriesInPlace): the payload inside the
  // stream, which outlives the value; bytes is then empty. Data() reads either.
  std::string_view inPlace;
  std::u16string wide;                 // WString
  std::array<uint8_t, 10> extended{};  // Extended, raw x87 bytes
  double real = 0;                     // Single, Date, Double
  std::vector<std::string> set;        // Set
  std::vector<Value> list;             // List
  std::vector<CollectionItem> items;   // Collection

  // Builders that pick the tag a writer uses for a fresh value.
  static Value Integer(int64_t v);     // smallest integer tag holding v
  static Value Str(std::string ansi);  // String, or LString past 255 bytes
  static Value Identifier(std::string name);
  static Value Boolean(bool v);
  static Value Bytes(std::string data);
  static Value SetOf(std::vector<std::string> names);
  static Value ListOf(std::vector<Value> values);

  // Back to a fresh value, keeping the room its members made, for a reader
  // that reads one value after another into the same place.
  void Reset();

  std::string_view Data() const { return inPlace.data() != nullptr ? inPlace : std::string_view(bytes); }

  bool IsInteger() const;
  bool IsString() const;  // any of the string tags
  bool IsBoolean() const { return tag == Tag::True || tag == Tag::False; }
  // The string's text in Windows-1252 for String/LString; UTF-8 and wide
  // strings are converted, unmappable characters becoming '?'.
  std::string AnsiText() const;
  // A short description of the kind of value, for error messages ("an identifier").
  std::string KindName() const;
};

struct Property {
  // Declared, so that a property made in its place in a list is not zeroed
  // whole before its members are set: readers make one per stored value.
  Property() {}
  Property(std::string propertyName, Value propertyValue, SourcePosition position)
      : name(std::move(propertyName)), value(std::move(propertyValue)), where(position) {}

  std::string name;  // may be dotted: "Font.Height"
  Value value;
  SourcePosition where;  // where the property's name starts; readers fill it
};

enum ObjectFlags : uint8_t { kInherited = 1, kChildPos = 2, kInline = 4 };

struct ObjectNode {
  uint8_t flags = 0;              // ObjectFlags; 0 means no prefix byte
  std::optional<Value> position;  // the child position, when flags has kChildPos
  std::string className;
  std::string name;
  std::vector<Property> properties;
  std::vector<ObjectNode> children;
  SourcePosition where;  // where the object's entry starts; readers fill it
};

}  // namespace stream
