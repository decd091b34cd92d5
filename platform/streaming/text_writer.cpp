// Writes a tree in the text form, laid out as the authoring environment lays
// out its files: two spaces per level, strings longer than 64 characters
// started on a line of their own and cut every 64 characters with ' +',
// binary data of 32 bytes or more in lines of 64 hexadecimal digits.
//
// The format's notations read back with the tags a writer picks for fresh
// values: integers in the smallest tag that holds them; strings as short
// strings up to 255 bytes, long strings past that, and wide strings once a
// character has no Windows-1252 byte; numbers with a '.' or an exponent as
// Extended, with the suffixes s, c and d as Single, Currency and Date.
//
// Written with the format's notations alone, the text is what every reader of
// the format takes: each value keeps its value and its characters, though not
// always its tag (a UTF-8 or wide string comes back as the string tag its
// characters pick, a Double as an Extended of the same value). A value that
// none of them gives back at all is refused.
//
// The exact notation adds annotations of ours where the tree holds some other
// tag, and only there, so that binary -> text -> binary gives the same bytes:
//
//   Int16(5)  Int32(-1)      an integer stored wider than it needs
//   Int64(70000)
//   LString('abc')           a long string that a short one would hold
//   WString('abc'#233)       a wide string whose characters all have
//                            Windows-1252 bytes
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
#include <optional>

#include <letrix/core/exceptions.h>
#include <letrix/core/utf.h>
#include <letrix/core/win1252.h>
#include <letrix/streaming/byte_output.h>
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/currency_text.h>
#include <letrix/streaming/float_payload.h>
#include <letrix/streaming/float_text.h>
#include <letrix/streaming/text_notation.h>

namespace stream {
namespace {

constexpr size_t kLineLength = 64;  // characters of a string per line
constexpr size_t kBytesPerLine = 32;

// A single-byte string's characters: a byte of 128 to 159 is the
// Windows-1252 character (0x96 is U+2013), never the control character.
std::u16string Characters(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size());
  for (const char c : bytes) units += static_cast<char16_t>(Win1252ToCodePoint(static_cast<unsigned char>(c)));
  return units;
}

// The characters' Windows-1252 bytes, when each has one.
std::optional<std::string> AsWin1252(std::u16string_view units) {
  std::string ansi;
  ansi.reserve(units.size());
  for (size_t i = 0; i < units.size();) {
    const char32_t cp = NextUtf16(units, i);
    const unsigned char b = CodePointToWin1252(cp);
    if (b == '?' && cp != '?') return std::nullopt;
    ansi += static_cast<char>(b);
  }
  return ansi;
}

// #128 to #159 read as the Windows-1252 characters of those bytes, so a
// control character among them goes between the quotes as its UTF-8 bytes.
// The five bytes Windows-1252 leaves undefined are the exception: they are
// the control characters of their own value, which #n names for every reader.
bool IsQuotedControl(char16_t unit) {
  return unit >= 0x80 && unit < 0xA0 && Win1252ToCodePoint(static_cast<unsigned char>(unit)) != unit;
}

// Printable ASCII goes between quotes as itself, the rest as #n.
bool NeedsCode(char16_t unit) {
  return unit < ' ' || unit == '\'' || unit == 0x7F || (unit > '~' && !IsQuotedControl(unit));
}

class TextWriter {
 public:
  TextWriter(TextNotation notation, ByteOutput& output) : FExact(notation == TextNotation::Exact), FOutput(output) {}

  // What is still held goes to the output.
  void Finish() {
    FOutput.Write(FOut);
    FOut.clear();
  }

  // An entry up to its children; node stays alive until its EndObject.
  void BeginObject(const ObjectNode& node, int level) {
    FObjects.push_back(node.name.empty() ? node.className : node.name);
    Indent(level);
    WriteKeyword(node);
    // Without quotes, 'inline' after 'inherited' would read as the flag.
    if (!FExact && (node.flags & kInherited) != 0 && SameText(FObjects.back(), "inline"))
      NoNotation("the name 'inline' of an inherited entry");
    if (!node.name.empty()) {
      WriteName(node.name, FExact && IsKeyword(node.name), level);
      FOut += ": ";
    }
    WriteName(node.className, FExact && IsKeyword(node.className), level);
    if ((node.flags & kChildPos) != 0) {
      FOut += " [";
      WriteValue(node.position.value(), level);
      FOut += ']';
    }
    FOut += '\n';
    for (const Property& property : node.properties) WriteProperty(property, level + 1);
    Spill();
  }

  void EndObject(int level) {
    Indent(level);
    FOut += "end\n";
    FObjects.pop_back();
    Spill();
  }

 private:
  // Hands on what is held once it is a piece's worth: after each entry, and
  // inside a long string or a large picture, which may be most of the output.
  void Spill() {
    if (FOut.size() >= kOutputPieceBytes) Finish();
  }

  void Indent(int level) { FOut.append(2 * static_cast<size_t>(level), ' '); }

  void NewLine(int level) {
    FOut += '\n';
    Indent(level);
  }

  [[noreturn]] void NoNotation(const std::string& what) const {
    std::string path;
    // Appended piece by piece: GCC 12 at -O3 sees a false overlap in "." + std::string.
    for (const std::string_view name : FObjects) {
      if (!path.empty()) path += '.';
      path += name;
    }
    if (!FProperty.empty()) path.append(".").append(FProperty);
    throw EConvertError(path + ": " + what +
                        " has no notation in the format's text; only the exact notation writes it");
  }

  template <class Body>
  void Annotated(Tag tag, Body body) {
    FOut += *AnnotationName(tag);
    FOut += '(';
    body();
    FOut += ')';
  }

  // The format's spelling when it reads back with the value's tag, else
  // annotated; with the format's notations alone, always the spelling.
  template <class Body>
  void Marked(bool keepsTag, Tag tag, Body body) {
    if (keepsTag || !FExact) body();
    else Annotated(tag, body);
  }

  void WriteKeyword(const ObjectNode& node) {
    const bool inherited = (node.flags & kInherited) != 0, isInline = (node.flags & kInline) != 0;
    if (inherited && isInline && !FExact) NoNotation("an entry both inherited and inline");
    FOut += inherited ? (isInline ? "inherited inline " : "inherited ") : isInline ? "inline " : "object ";
  }

  // A quoted name stays on one line: the reader takes no continued string
  // where an object's name stands.
  void WriteName(const std::string& name, bool quote, int level) {
    if (IsPlainIdentifier(name) && !quote) FOut += name;
    else if (FExact) WriteQuoted(Characters(name), level, std::u16string_view::npos);
    else NoNotation("the name '" + name + "'");
  }

  void WriteProperty(const Property& property, int level) {
    const size_t outer = FProperty.size();  // a collection item's property sits inside another
    FProperty += (outer == 0 ? "" : ".") + property.name;
    Indent(level);
    WriteName(property.name, false, level);
    FOut += " = ";
    WriteValue(property.value, level);
    FOut += '\n';
    FProperty.resize(outer);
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
      case Tag::Binary: WriteBytes(value.Data(), level); break;
      case Tag::Set: WriteSet(value.set, level); break;
      case Tag::List: WriteList(value.list, level); break;
      case Tag::Collection: WriteCollection(value.items, level); break;
    }
  }

  void WriteInteger(const Value& value) {
    Marked(Value::Integer(value.integer).tag == value.tag, value.tag, [&] { FOut += std::to_string(value.integer); });
  }

  void WriteFloat(const Value& value) {
    if (value.tag == Tag::Currency) {
      FOut += CurrencySpelling(value.integer) + "c";
      return;
    }
    // The format has no Double: an Extended of the very same value stands for it.
    const Value* spelt = &value;
    Value extended;
    if (value.tag == Tag::Double && !FExact) {
      extended.tag = Tag::Extended;
      SetExtendedValue(extended, value.real);
      spelt = &extended;
    }
    const auto spelling = FloatSpelling(*spelt);
    if (!spelling && !FExact)
      NoNotation(value.KindName() + " that no decimal number gives (a NaN, an infinity or an odd encoding)");
    if (!spelling) {
      Annotated(value.tag, [&] { WriteBytes(FloatPayload(value), 0); });
    } else if (spelt->tag == Tag::Double) {
      Annotated(value.tag, [&] { FOut += *spelling; });
    } else {
      FOut += *spelling;
      FOut += value.tag == Tag::Single ? "s" : value.tag == Tag::Date ? "d" : "";
    }
  }

  void WriteString(const Value& value, int level) {
    switch (value.tag) {
      case Tag::LString:
        Marked(value.bytes.size() > 255, value.tag, [&] { WriteQuoted(Characters(value.bytes), level); });
        break;
      case Tag::WString: Marked(!AsWin1252(value.wide), value.tag, [&] { WriteQuoted(value.wide, level); }); break;
      case Tag::Utf8String: WriteUtf8(value.bytes, level); break;
      default: WriteQuoted(Characters(value.bytes), level); break;
    }
  }

  void WriteUtf8(const std::string& bytes, int level) {
    const auto units = Utf8ToUtf16(bytes);
    if (!FExact) WriteQuoted(units ? *units : Characters(bytes), level);  // bytes that are not UTF-8 stay bytes
    else if (units) Annotated(Tag::Utf8String, [&] { WriteQuoted(*units, level); });
    else Annotated(Tag::Utf8String, [&] { WriteBytes(bytes, level); });
  }

  void WriteIdent(const std::string& name, int level) {
    if (IsPlainIdentifier(name) && !IsValueWord(name)) FOut += name;
    else if (FExact) Annotated(Tag::Ident, [&] { WriteQuoted(Characters(name), level); });
    else NoNotation("the identifier '" + name + "'");
  }

  // A string longer than lineLength starts on the next line and breaks every
  // lineLength characters.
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
        do AppendUtf8(FOut, units[i++]);
        while (i < units.size() && !NeedsCode(units[i]) && i - lineStart < lineLength);
        FOut += '\'';
      }
      if (i - lineStart >= lineLength && i < units.size()) {
        FOut += " +";
        NewLine(inner);
        lineStart = i;
        Spill();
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
      Spill();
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

  const bool FExact;
  ByteOutput& FOutput;
  std::string FOut;                        // made and not yet handed on
  std::vector<std::string_view> FObjects;  // the entries being written, for messages
  std::string FProperty;
};

}  // namespace

namespace {
class TextSink final : public EntrySink {
 public:
  TextSink(TextNotation notation, ByteOutput& output) : FWriter(notation, output) {}
  void Begin(const ObjectNode& entry) override { FWriter.BeginObject(entry, FLevel++); }
  void End() override { FWriter.EndObject(--FLevel); }
  void Finish() { FWriter.Finish(); }

 private:
  TextWriter FWriter;
  int FLevel = 0;
};
}  // namespace

std::string WriteText(const ObjectNode& root, TextNotation notation) {
  return WriteText([&](EntrySink& sink) { SendEntries(root, sink); }, notation, 0);
}

std::string WriteText(const EntrySource& entries, TextNotation notation, size_t sizeHint) {
  StringOutput output(sizeHint);
  WriteText(entries, notation, output);
  return output.Take();
}

void WriteText(const EntrySource& entries, TextNotation notation, ByteOutput& output) {
  TextSink sink(notation, output);
  entries(sink);
  sink.Finish();
}

}  // namespace stream
