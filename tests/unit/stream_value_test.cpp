/*
 * Pins down how Value picks tags for integers and strings and converts text to Windows-1252, and
 * how a SourcePosition words itself. The cases sit on both sides of each limit.
 */
#include <gtest/gtest.h>

#include <limits>

#include <letrix/core/value_tree.h>

namespace {

using namespace stream;

TEST(StreamValue, IntegerTakesTheSmallestTag) {
  const struct {
    int64_t value;
    Tag tag;
  } cases[] = {
      {0, Tag::Int8},
      {-128, Tag::Int8},
      {127, Tag::Int8},
      {128, Tag::Int16},
      {-129, Tag::Int16},
      {32767, Tag::Int16},
      {-32768, Tag::Int16},
      {32768, Tag::Int32},
      {-32769, Tag::Int32},
      {2147483647, Tag::Int32},
      {-2147483648LL, Tag::Int32},
      {2147483648LL, Tag::Int64},
      {std::numeric_limits<int64_t>::min(), Tag::Int64},
  };
  for (const auto& c : cases) EXPECT_EQ(Value::Integer(c.value).tag, c.tag) << c.value;
}

TEST(StreamValue, StrTurnsLongPast255Bytes) {
  EXPECT_EQ(Value::Str(std::string(255, 'x')).tag, Tag::String);
  EXPECT_EQ(Value::Str(std::string(256, 'x')).tag, Tag::LString);
}

TEST(StreamValue, AnsiTextConvertsToWindows1252) {
  Value utf8;
  utf8.tag = Tag::Utf8String;
  utf8.bytes = "\xC2\xA9 \xE2\x82\xAC \xD0\x96";  // © € Ж
  // The euro sign has a Windows-1252 byte, 0x80; the Cyrillic letter has none and becomes a
  // question mark.
  EXPECT_EQ(utf8.AnsiText(), "\xA9 \x80 ?");
  Value wide;
  wide.tag = Tag::WString;
  wide.wide = u"\u00E9\u2026\U0001F600\xD800";  // é … 😀 and a lone surrogate
  // The emoji takes two UTF-16 units but yields one question mark; the lone surrogate yields the
  // other.
  EXPECT_EQ(wide.AnsiText(), "\xE9\x85??");
  EXPECT_EQ(Value::Str("\xE9t\xE9").AnsiText(), "\xE9t\xE9");
}

TEST(StreamValue, PositionsDescribeThemselves) {
  EXPECT_EQ((SourcePosition{123}).Describe(), "offset 123");
  // With a line given, line and column are described instead of the offset.
  EXPECT_EQ((SourcePosition{0, 4, 7}).Describe(), "line 4, column 7");
}

}  // namespace
