#pragma once
// Small hand-made streams for the codec tests, spelt byte by byte so that a
// writer fault cannot hide behind the same fault in the reader.
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <letrix/core/value_tree.h>

namespace streamtest {

// "0A FF" -> the two bytes.
inline std::string Hex(std::string_view text) {
  std::string out;
  int pending = -1;
  for (const char c : text) {
    if (c == ' ') continue;
    const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    if (pending < 0) {
      pending = digit;
    } else {
      out += static_cast<char>(pending * 16 + digit);
      pending = -1;
    }
  }
  return out;
}

inline std::string Short(std::string_view text) { return static_cast<char>(text.size()) + std::string(text); }

inline std::string Prop(std::string_view name, std::string_view valueHex) { return Short(name) + Hex(valueHex); }

inline std::string LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// Values with the tag given, whatever tag a writer would pick for them.
inline stream::Value Tagged(stream::Tag tag) {
  stream::Value value;
  value.tag = tag;
  return value;
}

inline stream::Value WithInteger(stream::Tag tag, int64_t integer) {
  stream::Value value = Tagged(tag);
  value.integer = integer;
  return value;
}

inline stream::Value WithReal(stream::Tag tag, double real) {
  stream::Value value = Tagged(tag);
  value.real = real;
  return value;
}

inline stream::Value WithBytes(stream::Tag tag, std::string bytes) {
  stream::Value value = Tagged(tag);
  value.bytes = std::move(bytes);
  return value;
}

inline stream::Value Wide(std::u16string wide) {
  stream::Value value = Tagged(stream::Tag::WString);
  value.wide = std::move(wide);
  return value;
}

inline stream::Value Extended(long double x) {
  stream::Value value = Tagged(stream::Tag::Extended);
  std::memcpy(value.extended.data(), &x, value.extended.size());
  return value;
}

// Form1: TForm1 with the one property P.
inline stream::ObjectNode OneProperty(stream::Value value) {
  stream::ObjectNode node;
  node.className = "TForm1";
  node.name = "Form1";
  node.properties.push_back(stream::Property{"P", std::move(value), {}});
  return node;
}

// Every value tag, every object prefix, and the values that need the text
// form's annotations to come back with the same tag.
inline std::string AllTagsStream() {
  return "TPF0" + Short("TForm1") + Short("Form1") +                             //
         Prop("Null", "00") +                                                    //
         Prop("List", "01 02 05 06 01 61 00") +                                  // (5 'a')
         Prop("Nested", "01 01 02 01 00 00") +                                   // ((1))
         Prop("I8", "02 80") +                                                   // -128
         Prop("I16", "03 00 80") +                                               // -32768
         Prop("I32", "04 FF FF FF 7F") +                                         // 2147483647
         Prop("I32Small", "04 05 00 00 00") +                                    // 5 in an int32
         Prop("Ext", "05 00 00 00 00 00 00 00 80 FF 3F") +                       // 1.0
         Prop("ExtNaN", "05 00 00 00 00 00 00 00 C0 FF 7F") +                    // quiet NaN
         Prop("ExtUnnormal", "05 00 00 00 00 00 00 00 00 FF 3F") +               // no integer bit
         Prop("Str", "06 03 61 27 E9") +                                         // a'é
         Prop("Ident", "07 08 62 73 44 69 61 6C 6F 67") +                        // bsDialog
         Prop("IdentTrue", "07 04 54 72 75 65") +                                // "True" as an identifier
         Prop("IdentOdd", "07 03 61 20 62") +                                    // "a b"
         Prop("F", "08") + Prop("T", "09") +                                     //
         Prop("Bin", "0A 03 00 00 00 01 02 03") +                                //
         Prop("Set", "0B 06 66 73 42 6F 6C 64 08 66 73 49 74 61 6C 69 63 00") +  // [fsBold, fsItalic]
         Prop("EmptySet", "0B 00") +                                             //
         Prop("LStr", "0C 02 00 00 00 61 62") +                                  // 'ab' as a long string
         Prop("Nil", "0D") +                                                     //
         Prop("Coll", "0E 02 03 01 05 57 69 64 74 68 02 28 00 01 00 00") +       // <item [3] Width = 40 end item end>
         Prop("Sgl", "0F 00 00 C0 3F") +                                         // 1.5
         Prop("SglNaN", "0F 01 00 80 7F") +                                      // signalling NaN
         Prop("Cur", "10 98 3A 00 00 00 00 00 00") +                             // 1.5, stored as 15000
         Prop("Date", "11 00 00 00 00 10 F9 E5 40") +                            // 45000.5
         Prop("WStr", "12 02 00 00 00 61 00 16 04") +                            // aЖ
         Prop("WStrAnsi", "12 01 00 00 00 E9 00") +                              // é, wide
         Prop("WStrLone", "12 01 00 00 00 00 D8") +                              // a high surrogate alone
         Prop("I64", "13 00 00 00 00 01 00 00 00") +                             // 2^32
         Prop("I64Small", "13 FF FF FF FF FF FF FF FF") +                        // -1 in an int64
         Prop("Utf8", "14 02 00 00 00 C2 A9") +                                  // ©
         Prop("Utf8Bad", "14 01 00 00 00 FF") +                                  // not UTF-8
         Prop("Dbl", "15 9A 99 99 99 99 99 B9 3F") +                             // 0.1
         Prop("Odd name", "02 01") +                                             //
         Hex("00") +                                                             // end of Form1's properties
         Hex("F1") + Short("TButton") + Short("Inherited1") + Hex("00 00") + Hex("F2 02 07") + Short("TButton") +
         Short("Positioned") + Hex("00 00") + Hex("F4") + Short("TFrame1") + Short("Inline1") + Hex("00 00") +
         Hex("F5") + Short("TFrame2") + Short("Both") + Hex("00 00") + Hex("F3 03 02 00") + Short("TX") +
         Short("InhPos") + Hex("00 00") + Short("TNoName") + Short("") + Hex("00 00") + Short("TKeyword") +
         Short("inline") + Hex("00 00") +  //
         Hex("00");                        // end of Form1's children
}

}  // namespace streamtest
