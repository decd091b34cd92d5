// Numbers as real files spell them, with their exact values; currency as its
// value, stored times 10000, both ways in decimal digits alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
using streamtest::WithInteger;
using streamtest::WithReal;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Gives the message of the read error, or an empty string when the text is read after all. An
// empty string holds none of the expected messages, so a text accepted by mistake fails in the
// caller.
std::string ReadError(std::string_view text) {
  try {
    ReadTextValue(text);
  } catch (const EReadError& e) {
    return e.what();
  }
  return {};
}

// Takes the amount already scaled: 12.34 is Currency(123400).
Value Currency(int64_t scaled) { return WithInteger(Tag::Currency, scaled); }

TEST(StreamTextNumbers, CurrencyReadsAsItsValueTimes10000) {
  // The magnitude of kMin, 9223372036854775808, is one more than an int64_t holds, so digits
  // gathered as a positive int64_t and negated at the end would overflow. An exponent applies
  // before the scaling: 1.5E3c is 1500 and is stored as 15000000.
  const struct {
    std::string_view text;
    int64_t scaled;
  } cases[] = {
      {"12.34c", 123400},
      {"0.5c", 5000},
      {"-7c", -70000},
      {"0c", 0},
      {"-0.0c", 0},
      {"0.0001c", 1},
      {"+2C", 20000},
      {"2.c", 20000},
      {"1.5E3c", 15000000},
      {"1234E-4c", 1234},
      {"12.340000000000000000000000c", 123400},  // zeros past the fourth decimal lose nothing
      {"00000000000000000000000012.34c", 123400},
      {"922337203685477.5807c", kMax},
      {"-922337203685477.5808c", kMin},
      {"Currency(0.25)", 2500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FirstDifference(ReadTextValue(c.text), Currency(c.scaled)), "");
  }
}

TEST(StreamTextNumbers, CurrencyIsWrittenAsItsValue) {
  const struct {
    // Zeros at the end of the decimals are dropped, and the point with them when none are left.
    // For -1 the whole part is zero and carries no sign, so the minus has to be written apart from
    // it. For kMin, negating the stored integer would overflow.
    int64_t scaled;
    std::string_view text;
  } cases[] = {
      {123400, "12.34c"},
      {5000, "0.5c"},
      {-70000, "-7c"},
      {0, "0c"},
      {1, "0.0001c"},
      {-1, "-0.0001c"},
      {kMax, "922337203685477.5807c"},
      {kMin, "-922337203685477.5808c"},
  };
  // The suffix c already keeps the tag, so both notations spell it alike.
  for (const auto& c : cases)
    for (const TextNotation notation : {TextNotation::Standard, TextNotation::Exact})
      EXPECT_EQ(WriteText(OneProperty(Currency(c.scaled)), notation),
                "object Form1: TForm1\n  P = " + std::string(c.text) + "\nend\n");
}

TEST(StreamTextNumbers, CurrencyThatDoesNotFitIsRefused) {
  const struct {
    // The first two are one ten-thousandth past either end. 1E15c would be stored as 10^19, past
    // kMax at about 9.22 * 10^18. The exponents of twenty nines do not fit in 64 bits themselves,
    // yet their sign still has to pick the right message.
    std::string_view text;
    std::string_view message;
  } cases[] = {
      {"922337203685477.5808c", "line 1, column 1: the currency amount 922337203685477.5808c is out of the range"},
      {"-922337203685477.5809c", "the currency amount -922337203685477.5809c is out of the range"},
      {"1E15c", "the currency amount 1E15c is out of the range"},
      {"1E99999999999999999999c", "is out of the range"},
      {"1.23456c", "line 1, column 1: the currency amount 1.23456c has more than 4 decimals"},
      {"1E-5c", "the currency amount 1E-5c has more than 4 decimals"},
      {"1E-99999999999999999999c", "has more than 4 decimals"},
  };
  for (const auto& c : cases) {
    const std::string message = ReadError(c.text);
    EXPECT_NE(message.find(c.message), std::string::npos) << c.text << " gave '" << message << "'";
  }
  // Zero stays zero whatever the exponent, so no decimals are lost and nothing is refused.
  EXPECT_EQ(FirstDifference(ReadTextValue("0E-99999999999999999999c"), Currency(0)), "");
}

// Each spelling gives the value nearest to its decimal number, rounded once:
// the long mantissas sit just past a halfway point, where rounding through a
// wider type first would land on the other side.
TEST(StreamTextNumbers, EveryNotationOfRealFilesReadsWithItsExactValue) {
  // The single just above 1 is 1 + 2^-23, and 1.000000059604644775390625 is halfway to it. A 1 in
  // the 36th decimal tips the number up, but rounding to double first would drop that 1, leave a
  // tie and give 1.0.
  const struct {
    std::string_view text;
    Value expected;
  } cases[] = {
      {"2.", Extended(2.0L)},
      {"-2.", Extended(-2.0L)},
      {"+5", Value::Integer(5)},
      {"+$10", Value::Integer(16)},
      {"$7FFFFFFF", Value::Integer(0x7FFFFFFF)},
      {"-$8000", Value::Integer(-0x8000)},
      // Sixteen hexadecimal digits are the 64-bit two's complement.
      {"$FFFFFFFFFFFFFFFF", Value::Integer(-1)},
      {"$8000000000000000", Value::Integer(kMin)},
      {"$7FFFFFFFFFFFFFFF", Value::Integer(kMax)},
      {"+1.5", Extended(1.5L)},
      {"1E5", Extended(1e5L)},
      {"2.5e+3", Extended(2500.0L)},
      {"2.E-1", Extended(0.2L)},
      {"2.s", WithReal(Tag::Single, 2.0)},
      {"1.5S", WithReal(Tag::Single, 1.5)},
      {"1E2s", WithReal(Tag::Single, 100.0)},
      {"39836.6614283102d", WithReal(Tag::Date, 39836.6614283102)},
      {"7d", WithReal(Tag::Date, 7.0)},
      {"3.14159265358979323846264338327950288419716939937510582097494459",
       Extended(3.14159265358979323846264338327950288L)},
      {"1.000000059604644775390625000000000001s", WithReal(Tag::Single, 1.0 + 0x1p-23)},
      {"1.000000059604644775390625s", WithReal(Tag::Single, 1.0)},  // exactly halfway: to even
      {"1.00000000000000011102230246251565404236316680908203125000001d", WithReal(Tag::Date, 1.0 + 0x1p-52)},
      {"1.0000000000000000000542101086242752217003726400434970855712890625000001", Extended(1.0L + 0x1p-63L)},
      {"0.000000000000000000000000000000000000000000000000001e+51", Extended(1.0L)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FirstDifference(ReadTextValue(c.text), c.expected), "");
  }
}

// Extended values below the least normal one (about 3.4e-4932) keep their
// payload through the text, both notations, and read from their decimals.
TEST(StreamTextNumbers, SubnormalExtendedValuesReadAndWriteBack) {
  // Ten bytes, lowest first: eight of significand, then exponent and sign. The first payload is a
  // significand of 1, which is 2^-16445 or about 3.6e-4951. The second has a significand of 2^61
  // and the sign bit, which makes -2^-16384.
  const struct {
    std::string_view payload;
    std::string_view decimals;  // a number that reads as that payload
  } cases[] = {
      {std::string_view("\x01\0\0\0\0\0\0\0\0\0", 10), "3.6e-4951"},  // the least one
      {std::string_view("\0\0\0\0\0\0\0\x20\0\x80", 10), "-8.405257857780233766e-4933"},
      {std::string_view("\x62\x8E\x27\x63\x06\0\0\0\0\0", 10), "1e-4940"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.decimals);
    Value value;
    value.tag = Tag::Extended;
    // The bytes are copied in as they are, so the expected value depends on no decimal conversion.
    std::copy(c.payload.begin(), c.payload.end(), value.extended.begin());
    EXPECT_EQ(FirstDifference(ReadTextValue(c.decimals), value), "");
    for (const TextNotation notation : {TextNotation::Standard, TextNotation::Exact}) {
      const std::string text = WriteText(OneProperty(value), notation);
      // A brace would mean the writer fell back to raw bytes, as in Extended({...}). The round
      // trip below would not notice, so it is ruled out here.
      EXPECT_EQ(text.find('{'), std::string::npos) << text;
      EXPECT_EQ(FirstDifference(ReadText(text).properties.at(0).value, value), "") << text;
    }
  }
}

// A lone value ends with its text, but here a line break and another property follow the point and
// must not be taken into the number.
TEST(StreamTextNumbers, AFloatWrittenWithATrailingPointReadsInAFile) {
  const ObjectNode root = ReadText("object Form1: TForm1\n  Max = 2.\n  Min = +1\nend\n");
  EXPECT_EQ(FirstDifference(root.properties.at(0).value, Extended(2.0L)), "");
  EXPECT_EQ(FirstDifference(root.properties.at(1).value, Value::Integer(1)), "");
}

TEST(StreamTextNumbers, MalformedNumbersAreRefusedWhereTheyGoWrong) {
  // Where the text stops short, the column is one past its last character: 3 for 1e. A plus with
  // no number after it is blamed itself. $10000000000000000 is 2^64, and -$8000000000000001 lies
  // one below the least int64_t. 1e-5000 is refused rather than read as zero.
  const struct {
    std::string_view text;
    std::string_view message;
  } cases[] = {
      {"2..5", "line 1, column 3: unexpected character '.' in a number"},
      {"1e", "line 1, column 3: the text ends where an exponent was expected"},
      {"1e+", "line 1, column 4: the text ends where an exponent was expected"},
      {"+x", "line 1, column 1: expected a value, found '+'"},
      {"$", "line 1, column 2: the text ends where a hexadecimal digit was expected"},
      {"$1.5", "line 1, column 3: unexpected character '.' in a number"},
      {"1.5x", "line 1, column 4: unexpected character 'x' in a number"},
      {"$10000000000000000", "the integer $10000000000000000 does not fit in 64 bits"},
      {"-$8000000000000001", "the integer -$8000000000000001 does not fit in 64 bits"},
      {"1e-5000", "the number 1e-5000 does not fit in Extended"},  // below the least subnormal
  };
  for (const auto& c : cases) {
    const std::string message = ReadError(c.text);
    EXPECT_NE(message.find(c.message), std::string::npos) << c.text << " gave '" << message << "'";
  }
}

}  // namespace
