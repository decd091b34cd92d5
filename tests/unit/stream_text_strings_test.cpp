// What the bytes between a string's quotes are: UTF-8 when all of them are,
// otherwise one Windows-1252 character each, decided per string value; and
// how the format's notations write strings that are not single-byte text.
#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "stream_fixtures.h"
#include "stream_tree_diff.h"
#include "streaming/codecs.h"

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
      {"'\xF0\x9F\x98\x80'", Wide(u"\U0001F600")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FirstDifference(ReadTextValue(c.text), c.expected), "");
  }
}

// Some strings UTF-8, others not, in one file: each keeps its own bytes,
// through binary and text and back, in both notations.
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
  EXPECT_EQ(tree.properties[2].value.list[1].wide, u"\u0416");
  const std::string binary = WriteBinary(tree);
  for (const TextNotation notation : {TextNotation::Format, TextNotation::Exact})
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
      {WithBytes(Tag::Utf8String, "\xE2\x82\xAC"), "#8364", Wide(u"\u20AC")},
      {WithBytes(Tag::Utf8String, "a\xD0\x96"), "'a'#1046", Wide(u"a\u0416")},
      {WithBytes(Tag::Utf8String, "\xFF"), "#255", Value::Str("\xFF")},  // not UTF-8: the bytes stay
      {WithBytes(Tag::Utf8String, "\xC2\x80"), "'\xC2\x80'", Wide(u"\u0080")},
      {Wide(u"\u00E9"), "#233", Value::Str("\xE9")},
      {Wide(u"\u0080\u0090"), "'\xC2\x80\xC2\x90'", Wide(u"\u0080\u0090")},
      {Wide(u"\u0096\u0416"), "#150#1046", Wide(u"\u0096\u0416")},
      {Wide(u"\xD800"), "#55296", Wide(u"\xD800")},  // a lone surrogate
      {WithBytes(Tag::LString, "ab"), "'ab'", Value::Str("ab")},
  };
  for (const auto& c : cases) {
    const std::string text = WriteText(OneProperty(c.value), TextNotation::Format);
    SCOPED_TRACE(text);
    EXPECT_EQ(text, "object Form1: TForm1\n  P = " + std::string(c.text) + "\nend\n");
    EXPECT_EQ(FirstDifference(ReadText(text).properties.at(0).value, c.back), "");
  }
}

TEST(StreamTextStrings, LongUtf8StringsWrapAsOthersDo) {
  const std::string text =
      WriteText(OneProperty(WithBytes(Tag::Utf8String, std::string(70, 'a') + "\xD0\x96")), TextNotation::Format);
  EXPECT_EQ(text, "object Form1: TForm1\n  P = \n    '" + std::string(64, 'a') + "' +\n    'aaaaaa'#1046\nend\n");
}

}  // namespace
