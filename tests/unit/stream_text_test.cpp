/*
 * Checks the text reader and writer against spellings written by hand. One large text,
 * kAllTagsText, must be what the writer gives for AllTagsStream() and must read back to the very
 * same bytes, which ties both directions to fixed data and not just to each other. Narrower tests
 * read lone values through ReadTextValue, send values wrapped by OneProperty through text and
 * back, and check that broken texts are refused with a line and column. Values are compared with
 * FirstDifference, which gives an empty string when they match. The tests share only constants, so
 * they can run in any order.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <limits>

#include <letrix/core/exceptions.h>
#include "stream_fixtures.h"
#include "stream_tree_diff.h"
#include <letrix/streaming/codecs.h>

namespace {

using namespace stream;
using streamtest::Extended;
using streamtest::FirstDifference;
using streamtest::OneProperty;
using streamtest::Tagged;
using streamtest::Wide;
using streamtest::WithBytes;
using streamtest::WithInteger;
using streamtest::WithReal;

// The text of streamtest::AllTagsStream(): the plain syntax where it keeps
// the tag, the annotations where it would not.
constexpr std::string_view kAllTagsText = R"(object Form1: TForm1
  Null = Null
  List = (
    5
    'a')
  Nested = (
    (
      1))
  I8 = -128
  I16 = -32768
  I32 = 2147483647
  I32Small = Int32(5)
  Ext = 1.000000000000000000
  ExtNaN = Extended({00000000000000C0FF7F})
  ExtUnnormal = Extended({0000000000000000FF3F})
  Str = 'a'#39#233
  Ident = bsDialog
  IdentTrue = Ident('True')
  IdentOdd = Ident('a b')
  F = False
  T = True
  Bin = {010203}
  Set = [fsBold, fsItalic]
  EmptySet = []
  LStr = LString('ab')
  Nil = nil
  Coll = <
    item [3]
      Width = 40
    end
    item
    end>
  Sgl = 1.5s
  SglNaN = Single({0100807F})
  Cur = 1.5c
  Date = 45000.5d
  WStr = 'a'#1046
  WStrAnsi = WString(#233)
  WStrLone = #55296
  I64 = 4294967296
  I64Small = Int64(-1)
  Utf8 = UTF8String(#169)
  Utf8Bad = UTF8String({FF})
  Dbl = Double(0.1)
  'Odd name' = 1
  inherited Inherited1: TButton
  end
  object Positioned: TButton [7]
  end
  inline Inline1: TFrame1
  end
  inherited inline Both: TFrame2
  end
  inherited InhPos: TX [Int16(2)]
  end
  object TNoName
  end
  object 'inline': TKeyword
  end
end
)";

// Reads a lone value or a whole object and gives the message of the EReadError, or an empty string
// if nothing was refused. Other exceptions pass through and fail the test.
std::string TextError(std::string_view text, bool loneValue = false) {
  try {
    if (loneValue) ReadTextValue(text);
    else ReadText(text);
  } catch (const EReadError& e) {
    return e.what();
  }
  return {};
}

TEST(StreamText, WritesEveryTagWithTheNotationThatKeepsIt) {
  // The tree comes from the binary reader, so it holds tags that a plain text would not pick. An
  // int32 of 5 has to come out as Int32(5), since a bare 5 reads as an 8-bit integer, while
  // 2147483647 needs 32 bits and stays plain.
  EXPECT_EQ(WriteText(ReadBinary(streamtest::AllTagsStream())), kAllTagsText);
}

TEST(StreamText, ReadsTheNotationBackToTheSameBytes) {
  // Bytes show a tag that changed while its number did not: 5 is 02 05 as an 8-bit integer but 04
  // 05 00 00 00 as an int32.
  EXPECT_EQ(WriteBinary(ReadText(kAllTagsText)), streamtest::AllTagsStream());
}

TEST(StreamText, ReadingEntryByEntryGivesWhatTheTreeGives) {
  // A source is a function that pushes its entries into the sink it is given. It is used for two
  // writers below, and a run parses the text from the start, so no ObjectNode is handed from
  // reader to writer here.
  const EntrySource entries = [](EntrySink& sink) { ReadTextEntries(kAllTagsText, sink); };
  EXPECT_EQ(WriteText(entries), kAllTagsText);
  EXPECT_EQ(WriteBinary(entries), streamtest::AllTagsStream());
  // An error after some entries were given still stops the whole read.
  EXPECT_THROW(
      WriteText([](EntrySink& sink) { ReadTextEntries("object A: TA\n  object B: TB\n  end\n  P = 1\nend\n", sink); }),
      EReadError);
}

TEST(StreamText, ReadsOneValue) {
  // An integer without an annotation takes the narrowest tag that holds it: 300 is Int16, 70000
  // Int32, 4294967296 Int64. String pieces that touch are joined, so 'a'#233'b' is one string of
  // three bytes. The codes #55357#56832 are the surrogate pair D83D DE00, which becomes U+1F600
  // and then the bytes F0 9F 98 80.
  const struct {
    std::string_view text;
    Value expected;
  } cases[] = {
      {"'[+] Help'", Value::Str("[+] Help")},
      {"-27", Value::Integer(-27)},
      {"clRed", Value::Identifier("clRed")},
      {"Form1.Button1", Value::Identifier("Form1.Button1")},
      {"[fsBold, fsItalic]", Value::SetOf({"fsBold", "fsItalic"})},
      {"[]", Value::SetOf({})},
      {"['a b', x]", Value::SetOf({"a b", "x"})},
      {"'a'#233'b'", Value::Str("a\xE9"
                                "b")},
      {"'it''s'#39", Value::Str("it's'")},
      {"'ab' +\n  'cd'", Value::Str("abcd")},
      {"''", Value::Str("")},
      {"$FF", Value::Integer(255)},
      {"-$10", Value::Integer(-16)},
      {"300", WithInteger(Tag::Int16, 300)},
      {"70000", WithInteger(Tag::Int32, 70000)},
      {"4294967296", WithInteger(Tag::Int64, int64_t{1} << 32)},
      {"-9223372036854775808", Value::Integer(std::numeric_limits<int64_t>::min())},
      {"True", Value::Boolean(true)},
      {"false", Value::Boolean(false)},
      {"nil", Tagged(Tag::Nil)},
      {"Null", Tagged(Tag::Null)},
      {"{0aFF\n 01}", Value::Bytes("\x0A\xFF\x01")},
      {"(1 'x' (y))", Value::ListOf({Value::Integer(1), Value::Str("x"), Value::ListOf({Value::Identifier("y")})})},
      // Characters typed as themselves are UTF-8, kept in Windows-1252 when it has them.
      {"'\xC3\xA9'", Value::Str("\xE9")},
      {"'\xE2\x82\xAC'", Value::Str("\x80")},
      {"'\xD0\x96'", Wide(u"\u0416")},
      {"'\xE9'", Value::Str("\xE9")},  // not UTF-8: taken as a Windows-1252 byte
      {"#8230", Value::Str("\x85")},   // a character Windows-1252 has is stored as its byte
      {"'a'#150", Value::Str("a\x96")},
      {"1.5", Extended(1.5L)},
      {"2.5E-3", Extended(2.5E-3L)},
      {"1.5s", WithReal(Tag::Single, 1.5)},
      {"1.5c", WithInteger(Tag::Currency, 15000)},
      {"45000.5d", WithReal(Tag::Date, 45000.5)},
      {"Int32(5)", WithInteger(Tag::Int32, 5)},
      {"int16(-2)", WithInteger(Tag::Int16, -2)},
      {"Int64(-1)", WithInteger(Tag::Int64, -1)},
      {"LString('ab')", WithBytes(Tag::LString, "ab")},
      {"WString(#233)", Wide(u"\u00E9")},
      {"UTF8String('a'#169)", WithBytes(Tag::Utf8String, "a\xC2\xA9")},
      {"UTF8String(#55357#56832)", WithBytes(Tag::Utf8String, "\xF0\x9F\x98\x80")},
      {"UTF8String({FF})", WithBytes(Tag::Utf8String, "\xFF")},
      {"Double(0.1)", WithReal(Tag::Double, 0.1)},
      {"Double(1)", WithReal(Tag::Double, 1)},
      {"Ident('True')", Value::Identifier("True")},
      {"Currency(1.5)", WithInteger(Tag::Currency, 15000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Caught row by row, as an exception leaving the loop would end the test and hide the rows
    // after it.
    try {
      EXPECT_EQ(FirstDifference(ReadTextValue(c.text), c.expected), "");
    } catch (const EReadError& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

TEST(StreamText, PlainStringsPickTheShortOrLongTagByLength) {
  // The short tag stores its length in one byte, so 255 is the most it can hold.
  EXPECT_EQ(ReadTextValue("'" + std::string(255, 'x') + "'").tag, Tag::String);
  // #233 is one byte in Windows-1252 and makes the 256th, as the length is counted over the joined
  // pieces.
  EXPECT_EQ(ReadTextValue("'" + std::string(255, 'x') + "'#233").tag, Tag::LString);
}

TEST(StreamText, ExtendedKeepsItsTenBytes) {
  // Values on which a decimal round trip can slip, such as the sign of negative zero, the ends of
  // the range, and an infinity and a NaN, which no decimal gives. The last row comes through
  // ReadBinary because a long double might not carry its bytes unchanged. Around its property, the
  // first 00 00 are an empty class name and object name, and the last 00 00 end the properties and
  // the children.
  const Value values[] = {
      Extended(1.0L),
      Extended(0.1L),
      Extended(1.0L / 3),
      Extended(-0.0L),
      Extended(LDBL_MAX),
      Extended(LDBL_MIN),
      Extended(std::numeric_limits<long double>::denorm_min()),
      Extended(123456789012345678901.0L),  // an integer past 64 bits must not read as one
      Extended(1e-30L),
      Extended(static_cast<long double>(0.1)),
      Extended(std::numeric_limits<long double>::infinity()),
      Extended(-std::numeric_limits<long double>::quiet_NaN()),
      ReadBinary("TPF0" + streamtest::Hex("00 00") + streamtest::Prop("P", "05 00 00 00 00 00 00 00 80 00 00") +
                 streamtest::Hex("00 00"))
          .properties[0]
          .value,  // a pseudo-denormal, which the FPU reads as another number
  };
  for (const Value& value : values) {
    const std::string text = WriteText(OneProperty(value));
    SCOPED_TRACE(text);
    EXPECT_EQ(FirstDifference(ReadText(text).properties.at(0).value, value), "");
  }
}

TEST(StreamText, ExtendedIsSpeltAsTheCorpusSpellsIt) {
  const struct {
    // Short numbers are filled up to 18 decimals. One third needs 20 to come back as the same ten
    // bytes: at 18 the error, about 3e-19, is larger than the gap between Extended values there,
    // about 2.7e-20.
    long double x;
    std::string_view spelling;
  } cases[] = {
      {1.0L, "1.000000000000000000"},
      {10.0L, "10.000000000000000000"},
      {0.1L, "0.100000000000000000"},
      {1.0L / 3, "0.33333333333333333334"},
      {1e300L, "1e+300"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WriteText(OneProperty(Extended(c.x))),
              "object Form1: TForm1\n  P = " + std::string(c.spelling) + "\nend\n");
}

TEST(StreamText, LongStringsAndDataWrapAsTheCorpusDoes) {
  // A line holds 64 characters of the string, counted before quoting. The quote is written #39 but
  // counts as one, so the second line has it and 63 of the b's, and the last 7 are left over.
  ObjectNode node = OneProperty(Value::Str(std::string(64, 'a') + "'" + std::string(70, 'b')));
  // Data breaks after 32 bytes, which are 64 hexadecimal digits, and the 33rd shares a line with
  // the closing brace.
  node.properties.push_back(Property{"Data", Value::Bytes(std::string(33, '\x11')), {}});
  // An element that needs wrapping starts on a line of its own, one level deeper, and leaves only
  // the indent on the line before it.
  node.properties.push_back(Property{"Lines", Value::ListOf({Value::Str(std::string(65, 'c'))}), {}});
  EXPECT_EQ(WriteText(node),
            "object Form1: TForm1\n"
            "  P = \n"
            "    '" +
                std::string(64, 'a') +
                "' +\n"
                "    #39'" +
                std::string(63, 'b') +
                "' +\n"
                "    'bbbbbbb'\n"
                "  Data = {\n"
                "    " +
                std::string(64, '1') +
                "\n"
                "    11}\n"
                "  Lines = (\n"
                "    \n"
                "      '" +
                std::string(64, 'c') +
                "' +\n"
                "      'c')\n"
                "end\n");
}

TEST(StreamText, RecordsWhereEachEntryStarts) {
  // An object starts at its keyword and a property at its name. Columns count from 1, so an indent
  // of two spaces gives 3 and one of four gives 5.
  const ObjectNode root = ReadText("object A: TA\n  Left = 1\n  object B: TB\n    Top = 2\n  end\nend\n");
  EXPECT_EQ(root.where.Describe(), "line 1, column 1");
  EXPECT_EQ(root.properties[0].where.Describe(), "line 2, column 3");
  EXPECT_EQ(root.children[0].where.Describe(), "line 3, column 3");
  EXPECT_EQ(root.children[0].properties[0].where.Describe(), "line 4, column 5");
}

// Nested(2) is ((1)), so depth counts the lists around the number and not the number itself.
std::string Nested(int depth) {
  return std::string(static_cast<size_t>(depth), '(') + "1" + std::string(static_cast<size_t>(depth), ')');
}

TEST(StreamText, NestingUpToTheLimitIsAccepted) {
  // The root object is one level of the limit.
  EXPECT_NO_THROW(ReadText("object A: TA\n  P = " + Nested(kMaxNestingDepth - 1) + "\nend\n"));
  // One list more than above. The first parenthesis is at column 7, so the 64th, which with the
  // root makes level 65, is at column 70: the error names the parenthesis that goes too deep.
  EXPECT_NE(TextError("object A: TA\n  P = " + Nested(kMaxNestingDepth) + "\nend\n")
                .find("line 2, column 70: nesting deeper than 64 levels"),
            std::string::npos);
}

TEST(StreamText, BadSyntaxNamesLineAndColumn) {
  const struct {
    // An unclosed string or brace is reported where it opens, but an object with no 'end' at the
    // end of the text. An unknown annotation is reported at its name, column 7, and a wrong
    // argument at the argument, column 12 for Int8(300). The last row gives its length so that its
    // zero bytes count: 17 for either object and 2 of padding make 36.
    std::string text;
    std::string_view message;
  } cases[] = {
      {"", "line 1, column 1: expected 'object', 'inherited' or 'inline', found the end of the text"},
      {"object A: TA\n  P = 'abc\nend\n", "line 2, column 7: the string is not closed on its line"},
      {"object A: TA\n  Left 5\nend\n",
       "line 2, column 8: expected '=' after the property name 'Left', found the number 5"},
      {"object A: TA\n  Left = 5\n",
       "line 3, column 1: the text ends before the 'end' of the object at line 1, column 1"},
      {"object A: TA\n  P = {0A0}\nend\n", "line 2, column 7: binary data has an odd number of hexadecimal digits"},
      {"object A: TA\n  P = {0G}\nend\n", "line 2, column 9: unexpected character 'G' in binary data"},
      {"object A: TA\n  P = {0A\n", "line 2, column 7: binary data is not closed by '}'"},
      {"object A: TA\n  object B: TB\n  end\n  P = 1\nend\n",
       "line 4, column 3: expected an object or 'end' after a child object"},
      {"object A: TA\n  P = Foo(1)\nend\n", "line 2, column 7: 'Foo(' is not a known tag annotation"},
      {"object A: TA\n  P = Int8(300)\nend\n", "line 2, column 12: the integer 300 does not fit in Int8( )"},
      {"object A: TA\n  P = Int32('x')\nend\n", "line 2, column 13: Int32( ) needs an integer, found a string"},
      {"object A: TA\n  P = Int32(5\nend\n", "line 3, column 1: expected ')' to close Int32(, found 'end'"},
      {"object A: TA\n  P = (1 Null)\nend\n", "line 2, column 10: Null cannot be an element of a list"},
      {"object A: TA\n  P = [a b]\nend\n", "line 2, column 10: expected ',' or ']' in the set, found 'b'"},
      {"object A: TA\n  P = ['']\nend\n", "line 2, column 8: a set element cannot be empty"},
      {"object A: TA\n  P = 99999999999999999999\nend\n",
       "line 2, column 7: the integer 99999999999999999999 does not fit in 64 bits"},
      {"object A: TA\n  P = 1e5000\nend\n", "line 2, column 7: the number 1e5000 does not fit in Extended"},
      {"object A: TA\n  P = 12px\nend\n", "line 2, column 9: unexpected character 'p' in a number"},
      {"object A: TA\n  P = -x\nend\n", "line 2, column 8: unexpected character 'x' where a digit was expected"},
      {"object A: TA\n  P = #\nend\n",
       "line 2, column 8: unexpected character #10 where a character code was expected"},
      {"object A: TA\n  P = #1114112\nend\n", "line 2, column 7: character code past #1114111"},
      {"object A: TA\n  P = 'a' + 5\nend\n", "line 2, column 13: expected a string after '+', found the number 5"},
      {"object A: TA\n  P = UTF8String(#55296)\nend\n",
       "line 2, column 18: UTF8String( ) holds a surrogate code with no partner"},
      {"object A: TA\n  P = Single({00})\nend\n", "line 2, column 14: Single( ) needs 4 bytes, found 1"},
      {"object A: TA\n  P = String('" + std::string(256, 'x') + "')\nend\n",
       "line 2, column 14: String( ) is 256 bytes long"},
      {"object A: TA\n  P = " + std::string(256, 'x') + "\nend\n",
       "line 2, column 7: a name of 256 characters, past the 255"},
      {"object A: TA\n  P = LString(#1046)\nend\n",
       "line 2, column 15: LString( ) has characters with no Windows-1252 byte"},
      {"object A: TA\n  P = ~\nend\n", "line 2, column 7: unexpected character '~'"},
      {"object A: TA\n  P = )\nend\n", "line 2, column 7: expected a value, found ')'"},
      {"object A: TA [x]\nend\n", "line 1, column 15: the child position is an identifier, not an integer"},
      {"object A: TA\n  P = <item [1.5] end>\nend\n",
       "line 2, column 14: the item's order is a floating-point number, not an integer"},
      {"object A: TA\n  P = <end>\nend\n", "line 2, column 8: expected 'item' or '>' in the collection, found 'end'"},
      {"object A: TA\nend\nextra\n",
       "line 3, column 1: expected the end of the text after the 'end' of the root object, found 'extra'"},
      {"object 5: TA\nend\n", "line 1, column 8: expected an object name, found the number 5"},
      // Padding ends a file; text after it is still text after the end.
      {"object A: TA\nend\n\x1A"
       "object B: TB\nend\n",
       "line 3, column 1: unexpected character #26"},
      {std::string("object A: TA\nend\nobject B: TB\nend\n\0\0", 36),
       "line 3, column 1: expected the end of the text after the 'end' of the root object, found 'object'"},
  };
  for (const auto& c : cases) {
    const std::string message = TextError(c.text);
    // A part is enough, so a row need not spell out the whole message. A text accepted by mistake
    // gives an empty message and fails here.
    EXPECT_NE(message.find(c.message), std::string::npos) << c.text << "\n gave '" << message << "'";
  }
}

// Files copied through old tools end in a ^Z or in zero bytes up to a block.
TEST(StreamText, PaddingAfterTheFinalEndIsDropped) {
  // The last padding has zeros after the ^Z, so both kinds have to be dropped together.
  for (const std::string& padding :
       {std::string("\x1A"), std::string("\r\n\x1A"), std::string(5, '\0'), std::string("\x1A\0\0", 3)}) {
    // The padding is unprintable, so the trace shows it escaped.
    SCOPED_TRACE(testing::PrintToString(padding));
    const ObjectNode root = ReadText("object A: TA\n  P = 1\nend\n" + padding);
    EXPECT_EQ(root.className, "TA");
    EXPECT_EQ(root.properties.size(), 1u);
  }
}

TEST(StreamText, TrailingTextAfterALoneValueNamesItsColumn) {
  EXPECT_EQ(TextError("clRed x", true), "line 1, column 7: expected the end of the text after the value, found 'x'");
  // The parenthesis ends the number and is blamed as trailing text, whereas a letter there is an
  // error in the number, as in 12px.
  EXPECT_EQ(TextError("-27)", true), "line 1, column 4: expected the end of the text after the value, found ')'");
}

}  // namespace
