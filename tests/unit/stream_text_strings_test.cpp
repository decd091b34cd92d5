// What the bytes between a string's quotes are: UTF-8 in a file that is
// UTF-8 as a whole; in one that is not, UTF-8 only where the string's bytes
// are and some character has no Windows-1252 byte, otherwise one
// Windows-1252 character each. What #n means, and how the format's
// notations write characters so that every reader reads the same ones.
#include <gtest/gtest.h>

#include <letrix/core/exceptions.h>
#include "stream_fixtures.h"
#include "stream_tree_diff.h"
#include <letrix/streaming/codecs.h>

namespace {

using namespace stream;
using streamtest::FirstDifference;
using streamtest::OneProperty;
using streamtest::Wide;
using streamtest::WithBytes;

TEST(StreamTextStrings, TheWholeStringDecidesWhatItsBytesAre) {
  const struct {
    std::string_view text;
    Value expected;
  } cases[] = {
      {"'\xD6\xB4\xD0\xD0'", Value::Str("\xD6\xB4\xD0\xD0")},  // GBK, though \xB4\xD0 alone would pass for UTF-8
      {"'caf\xE9 \xC3\xA9t\xE9'", Value::Str("caf\xE9 \xC3\xA9t\xE9")},
      {"'caf\xC3\xA9' +\n  'x\xE9'", Value::Str("caf\xC3\xA9x\xE9")},  // a later line decides for the first
      {"'\xC3\xA9' +\n  '\xD0\x96'", Wide(u"\u00E9\u0416")},
      {"'\xC3\xA9t\xC3\xA9'", Value::Str("\xE9t\xE9")},
      {"'it''s \xE9'", Value::Str("it's \xE9")},
      {"'\x81\x8D'", Value::Str("\x81\x8D")},  // bytes Windows-1252 leaves undefined
      {"'\xE9'#1046", Wide(u"\u00E9\u0416")},
      {"'\x80'#1046", Wide(u"\u20AC\u0416")},
      {"'\xC3'#169", Value::Str("\xC3\xA9")},  // a character cannot run across a code
      {"'\xC2\x80'", Wide(u"\u0080")},         // a control character, not the euro sign of byte 128
      {"'\xCA\xB1'", Wide(u"\u02B1")},         // in a file of UTF-8 it is UTF-8
      {"'\xF0\x9F\x98\x80'", Wide(u"\U0001F600")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FirstDifference(ReadTextValue(c.text), c.expected), "");
  }
}

// Some strings UTF-8, others not, in one file: each keeps its own bytes,
// through binary and text and back, in both notations. UTF-8 that gives
// characters Windows-1252 lacks is taken for legacy bytes in such a file.
TEST(StreamTextStrings, AFileMixingUtf8AndLegacyTextKeepsBoth) {
  const std::string text =
      "object Form1: TForm1\n"
      "  Caption = '\xD6\xB4\xD0\xD0'\n"
      "  Hint = '\xC3\xA9t\xC3\xA9'\n"
      "  Items.Strings = (\n"
      "    'caf\xE9'\n"
      "    '\xD0\x96')\n"
      "end\n";
  const ObjectNode tree = ReadText(text);
  EXPECT_EQ(tree.properties[0].value.bytes, "\xD6\xB4\xD0\xD0");
  EXPECT_EQ(tree.properties[1].value.bytes, "\xE9t\xE9");
  EXPECT_EQ(tree.properties[2].value.list[0].bytes, "caf\xE9");
  EXPECT_EQ(FirstDifference(tree.properties[2].value.list[1], Value::Str("\xD0\x96")), "");
  const std::string binary = WriteBinary(tree);
  for (const TextNotation notation : {TextNotation::Standard, TextNotation::Exact})
    EXPECT_EQ(WriteBinary(ReadText(WriteText(ReadBinary(binary), notation))), binary);
}

// UTF-8 and wide strings have no notation of the format's own: their
// characters are written so that they read back, under the tag they pick.
TEST(StreamTextStrings, TheFormatsNotationsKeepTheCharacters) {
  const struct {
    Value value;
    std::string_view text;
    Value back;
  } cases[] = {
      {WithBytes(Tag::Utf8String, "\xC2\xA9"), "#169", Value::Str("\xA9")},
      {WithBytes(Tag::Utf8String, "\xE2\x82\xAC"), "#8364", Value::Str("\x80")},
      {WithBytes(Tag::Utf8String, "a\xD0\x96"), "'a'#1046", Wide(u"a\u0416")},
      {WithBytes(Tag::Utf8String, "\xFF"), "#255", Value::Str("\xFF")},  // not UTF-8: the bytes stay
      {WithBytes(Tag::Utf8String, "\xC2\x80"), "'\xC2\x80'", Wide(u"\u0080")},
      {Wide(u"\u00E9"), "#233", Value::Str("\xE9")},
      // Controls go between quotes, as #128 to #159 are Windows-1252's characters;
      // the five codes it leaves undefined are their own controls to every reader.
      {Wide(u"\u0080\u0090"), "'\xC2\x80'#144", Wide(u"\u0080\u0090")},
      {Wide(u"\u0096\u0416"), "'\xC2\x96'#1046", Wide(u"\u0096\u0416")},
      {Wide(u"\u2013\u0416"), "#8211#1046", Wide(u"\u2013\u0416")},
      {Wide(u"\xD800"), "#55296", Wide(u"\xD800")},  // a lone surrogate
      {WithBytes(Tag::LString, "ab"), "'ab'", Value::Str("ab")},
  };
  for (const auto& c : cases) {
    const std::string text = WriteText(OneProperty(c.value), TextNotation::Standard);
    SCOPED_TRACE(text);
    EXPECT_EQ(text, "object Form1: TForm1\n  P = " + std::string(c.text) + "\nend\n");
    EXPECT_EQ(FirstDifference(ReadText(text).properties.at(0).value, c.back), "");
  }
}

// A short legacy string that is valid UTF-8 by chance (GBK's CA B1 would be
// U+02B1) keeps its bytes in a file that is not UTF-8 as a whole.
TEST(StreamTextStrings, LegacyBytesThatPassForUtf8KeepTheirBytes) {
  const std::string text =
      "object Form1: TForm1\n"
      "  Caption = '\xCA\xB1'\n"
      "  Hint = 'caf\xE9'\n"
      "end\n";
  const ObjectNode tree = ReadText(text);
  EXPECT_EQ(FirstDifference(tree.properties[0].value, Value::Str("\xCA\xB1")), "");
  EXPECT_EQ(FirstDifference(tree.properties[1].value, Value::Str("caf\xE9")), "");
  const std::string binary = WriteBinary(tree);
  for (const TextNotation notation : {TextNotation::Standard, TextNotation::Exact})
    EXPECT_EQ(WriteBinary(ReadText(WriteText(ReadBinary(binary), notation))), binary);
}

// #n is U+n, but #128 to #159 are the Windows-1252 characters of those
// bytes wherever they stand, and a character Windows-1252 has is stored as
// its byte however it is spelt.
TEST(StreamTextStrings, CodesOf128To159AreWindows1252Characters) {
  const struct {
    std::string_view text;
    Value expected;
  } cases[] = {
      {"#150", Value::Str("\x96")},          {"#150#8211", Value::Str("\x96\x96")},
      {"#8211", Value::Str("\x96")},         {"#150#1046", Wide(u"\u2013\u0416")},
      {"#1046#150", Wide(u"\u0416\u2013")},  {"'\xD0\x96'#128", Wide(u"\u0416\u20AC")},
      {"#129#8211", Value::Str("\x81\x96")},  // undefined in Windows-1252: the byte itself
      {"WString(#150)", Wide(u"\u2013")},    {"UTF8String(#150)", WithBytes(Tag::Utf8String, "\xE2\x80\x93")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FirstDifference(ReadTextValue(c.text), c.expected), "");
  }
}

// What another reader takes a string value of ours for: #n as U+n, the
// bytes between quotes as UTF-8. Written apart from our reader on purpose.
std::u32string OthersReading(std::string_view value) {
  std::u32string chars;
  for (size_t i = 0; i < value.size();) {
    if (value[i] == '#') {
      char32_t code = 0;
      for (++i; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        code = code * 10 + static_cast<char32_t>(value[i] - '0');
      chars += code;
      continue;
    }
    EXPECT_EQ(value[i], '\'') << value;
    for (++i; i < value.size() && !(value[i] == '\'' && (i + 1 == value.size() || value[i + 1] != '\'')); ++i) {
      const auto lead = static_cast<unsigned char>(value[i]);
      if (value[i] == '\'') ++i;
      if (lead < 0x80) chars += lead;
      else if (lead < 0xE0) chars += ((lead & 0x1F) << 6) | (value[++i] & 0x3F);
      else ADD_FAILURE() << "unexpected UTF-8 in " << value;
    }
    ++i;
  }
  return chars;
}

// Every byte of 0x80 to 0x9F in a single-byte string: the character another
// reader takes from our default text, and the byte ours gives back. The five
// bytes Windows-1252 leaves undefined are the controls of the same value.
TEST(StreamTextStrings, Bytes128To159ReadAsTheSameCharactersEverywhere) {
  const char32_t kCharacters[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  for (int byte = 0x80; byte < 0xA0; ++byte) {
    const std::string bytes{'a', static_cast<char>(byte)};
    SCOPED_TRACE(byte);
    const ObjectNode tree = OneProperty(Value::Str(bytes));
    const std::string text = WriteText(tree, TextNotation::Standard);
    const std::string prefix = "object Form1: TForm1\n  P = ";
    ASSERT_EQ(text.substr(0, prefix.size()), prefix);
    const std::string value = text.substr(prefix.size(), text.find('\n', prefix.size()) - prefix.size());
    EXPECT_EQ(OthersReading(value), std::u32string(U"a") + kCharacters[byte - 0x80]) << value;
    const bool undefined = kCharacters[byte - 0x80] == static_cast<char32_t>(byte);
    EXPECT_EQ(value == "'a'#" + std::to_string(byte), undefined) << value;
    EXPECT_EQ(FirstDifference(ReadText(text).properties.at(0).value, Value::Str(bytes)), "");
    EXPECT_EQ(WriteBinary(ReadText(WriteText(tree, TextNotation::Exact))), WriteBinary(tree));
  }
}

TEST(StreamTextStrings, LongUtf8StringsWrapAsOthersDo) {
  const std::string text =
      WriteText(OneProperty(WithBytes(Tag::Utf8String, std::string(70, 'a') + "\xD0\x96")), TextNotation::Standard);
  EXPECT_EQ(text, "object Form1: TForm1\n  P = \n    '" + std::string(64, 'a') + "' +\n    'aaaaaa'#1046\nend\n");
}

}  // namespace
