// Writes a tree in the text form, laid out as the authoring environment lays
// out its files: two spaces per level, strings longer than 64 characters
// started on a line of their own and cut every 64 characters with ' +',
// binary data of 32 bytes or more in lines of 64 hexadecimal digits.
//
// The plain syntax reads back with the tags a writer picks for fresh values:
// integers in the smallest tag that holds them; strings as short strings up
// to 255 bytes, long strings past that, and wide strings once a character
// has no Windows-1252 byte (a #n above 255); numbers with a '.' or an
// exponent as Extended. Where the tree holds some other tag, and only there,
// the text says so, so that binary -> text -> binary gives the same bytes:
//
//   1.5s  15000c  45000.5d   Single, Currency (its stored value x 10000) and
//                            Date take the usual suffixes
//   Int16(5)  Int32(-1)      an integer stored wider than it needs
//   Int64(70000)
//   LString('abc')           a long string that a short one would hold
//   WString('abc'#233)       a wide string with no code unit past #255
//   UTF8String('a'#169)      a UTF-8 string; #n are UTF-16 code units
//   Double(0.1)              a Double
//   Ident('True')            an identifier that is no plain name or that
//                            would read as True, False, nil or Null
//   Extended({...})          the payload's own bytes in hexadecimal, where no
//   UTF8String({...})        number or text gives them back: NaNs,
//                            infinities, odd x87 encodings, broken UTF-8
//   inherited inline X: TX   an entry with both flags
//   'a b' = 1  ['a b']       names and set elements that are no plain
//   object 'inline': TX      identifiers, or object names that are keywords,
//                            are quoted
//
// The reader takes these names in any letter case, as it does keywords.
#include <algorithm>

#include "streaming/codecs.h"
#include "streaming/float_payload.h"
#include "streaming/float_text.h"
#include "streaming/text_notation.h"
#include "core/utf.h"

namespace stream {
namespace {

constexpr size_t kLineLength = 64;  // characters of a string per line
constexpr size_t kBytesPerLine = 32;

std::u16string BytesAsUnits(std::string_view bytes) {
  std::u16string units;
  for (const char c : bytes) units += static_cast<char16_t>(static_cast<unsigned char>(c));
  return units;
}

bool NeedsCode(char16_t unit) { return unit < ' ' || unit == '\'' || unit > '~'; }

class TextWriter {
 public:
  std::string Take() { return std::move(FOut); }

  void WriteObject(const ObjectNode& node, int level) {
    Indent(level);
    FOut += (node.flags & kInherited) != 0 ? ((node.flags & kInline) != 0 ? "inherited inline " : "inherited ")
            : (node.flags & kInline) != 0  ? "inline "
                                           : "object ";
    if (!node.name.empty()) {
      WriteName(node.name, true, level);
      FOut += ": ";
    }
    WriteName(node.className, true, level);
    if ((node.flags & kChildPos) != 0) {
      FOut += " [";
      WriteValue(node.position.value(), level);
      FOut += ']';
    }
    FOut += '\n';
    for (const Property& property : node.properties) WriteProperty(property, level + 1);
    for (const ObjectNode& child : node.children) WriteObject(child, level + 1);
    Indent(level);
    FOut += "end\n";
  }

  void WriteValue(const Value& value, int level) {
    switch (value.tag) {
      case Tag::Null: FOut += "Null"; break;
      case Tag::Nil: FOut += "nil"; break;
      case Tag::False: FOut += "False"; break;
      case Tag::True: FOut += "True"; break;
      case Tag::Int8:
      case Tag::Int16:
      case Tag::Int32:
      case Tag::Int64: WriteInteger(value); break;
      case Tag::Extended:
      case Tag::Single:
      case Tag::Currency:
      case Tag::Date:
      case Tag::Double: WriteFloat(value); break;
      case Tag::String:
      case Tag::LString:
      case Tag::WString:
      case Tag::Utf8String: WriteString(value, level); break;
      case Tag::Ident: WriteIdent(value.bytes, level); break;
      case Tag::Binary: WriteBytes(value.bytes, level); break;
      case Tag::Set: WriteSet(value.set, level); break;
      case Tag::List: WriteList(value.list, level); break;
      case Tag::Collection: WriteCollection(value.items, level); break;
    }
  }

 private:
  void Indent(int level) { FOut.append(2 * static_cast<size_t>(level), ' '); }

  void NewLine(int level) {
    FOut += '\n';
    Indent(level);
  }

  template <class Body>
  void Annotated(Tag tag, Body body) {
    FOut += *AnnotationName(tag);
    FOut += '(';
    body();
    FOut += ')';
  }

  // The plain spelling when it reads back with the value's tag, else annotated.
  template <class Body>
  void Marked(bool plain, Tag tag, Body body) {
    if (plain) body();
    else Annotated(tag, body);
  }

  // A quoted name stays on one line: the reader takes no continued string
  // where an object's name stands.
  void WriteName(const std::string& name, bool quoteKeywords, int level) {
    if (IsPlainIdentifier(name) && !(quoteKeywords && IsKeyword(name))) FOut += name;
    else WriteQuoted(BytesAsUnits(name), level, std::u16string_view::npos);
  }

  void WriteProperty(const Property& property, int level) {
    Indent(level);
    WriteName(property.name, false, level);
    FOut += " = ";
    WriteValue(property.value, level);
    FOut += '\n';
  }

  void WriteInteger(const Value& value) {
    Marked(Value::Integer(value.integer).tag == value.tag, value.tag, [&] { FOut += std::to_string(value.integer); });
  }

  void WriteFloat(const Value& value) {
    const auto spelling = FloatSpelling(value);
    if (!spelling) {
      Annotated(value.tag, [&] { WriteBytes(FloatPayload(value), 0); });
    } else if (value.tag == Tag::Double) {
      Annotated(value.tag, [&] { FOut += *spelling; });
    } else {
      FOut += *spelling;
      FOut += value.tag == Tag::Single ? "s" : value.tag == Tag::Currency ? "c" : value.tag == Tag::Date ? "d" : "";
    }
  }

  void WriteString(const Value& value, int level) {
    switch (value.tag) {
      case Tag::LString:
        Marked(value.bytes.size() > 255, value.tag, [&] { WriteQuoted(BytesAsUnits(value.bytes), level); });
        break;
      case Tag::WString:
        Marked(std::any_of(value.wide.begin(), value.wide.end(), [](char16_t unit) { return unit > 255; }), value.tag,
               [&] { WriteQuoted(value.wide, level); });
        break;
      case Tag::Utf8String: WriteUtf8(value.bytes, level); break;
      default: WriteQuoted(BytesAsUnits(value.bytes), level); break;
    }
  }

  void WriteUtf8(const std::string& bytes, int level) {
    const auto units = Utf8ToUtf16(bytes);
    if (units) Annotated(Tag::Utf8String, [&] { WriteQuoted(*units, level); });
    else Annotated(Tag::Utf8String, [&] { WriteBytes(bytes, level); });
  }

  void WriteIdent(const std::string& name, int level) {
    if (IsPlainIdentifier(name) && !IsValueWord(name)) FOut += name;
    else Annotated(Tag::Ident, [&] { WriteQuoted(BytesAsUnits(name), level); });
  }

  // Printable ASCII goes in quotes, anything else as #n; a string longer
  // than lineLength starts on the next line and breaks every lineLength
  // characters.
  void WriteQuoted(std::u16string_view units, int level, size_t lineLength = kLineLength) {
    if (units.empty()) {
      FOut += "''";
      return;
    }
    const int inner = level + 1;
    if (units.size() > lineLength) NewLine(inner);
    size_t lineStart = 0;
    for (size_t i = 0; i < units.size();) {
      if (NeedsCode(units[i])) {
        FOut += '#' + std::to_string(units[i++]);
      } else {
        FOut += '\'';
        do FOut += static_cast<char>(units[i++]);
        while (i < units.size() && !NeedsCode(units[i]) && i - lineStart < lineLength);
        FOut += '\'';
      }
      if (i - lineStart >= lineLength && i < units.size()) {
        FOut += " +";
        NewLine(inner);
        lineStart = i;
      }
    }
  }

  void WriteBytes(std::string_view bytes, int level) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    FOut += '{';
    for (size_t at = 0; at < bytes.size(); at += kBytesPerLine) {
      if (bytes.size() >= kBytesPerLine) NewLine(level + 1);
      for (const char c : bytes.substr(at, kBytesPerLine)) {
        FOut += kHex[static_cast<unsigned char>(c) >> 4];
        FOut += kHex[c & 15];
      }
    }
    FOut += '}';
  }

  void WriteSet(const std::vector<std::string>& names, int level) {
    FOut += '[';
    for (size_t i = 0; i < names.size(); ++i) {
      if (i > 0) FOut += ", ";
      WriteName(names[i], false, level);
    }
    FOut += ']';
  }

  void WriteList(const std::vector<Value>& values, int level) {
    FOut += '(';
    for (const Value& value : values) {
      NewLine(level + 1);
      WriteValue(value, level + 1);
    }
    FOut += ')';
  }

  void WriteCollection(const std::vector<CollectionItem>& items, int level) {
    FOut += '<';
    for (const CollectionItem& item : items) {
      NewLine(level + 1);
      FOut += "item";
      if (item.order) {
        FOut += " [";
        WriteValue(item.order->front(), level + 1);
        FOut += ']';
      }
      FOut += '\n';
      for (const Property& property : item.properties) WriteProperty(property, level + 2);
      Indent(level + 1);
      FOut += "end";
    }
    FOut += '>';
  }

  std::string FOut;
};

}  // namespace

std::string WriteText(const ObjectNode& root) {
  TextWriter writer;
  writer.WriteObject(root, 0);
  return writer.Take();
}

}  // namespace stream
