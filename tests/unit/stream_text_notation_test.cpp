// The two notations of the text: the format's own, which every reader of it
// takes, and the exact one, which adds ours to give back every tag and byte.
#include <gtest/gtest.h>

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

// What counts is what ReadText leaves in its second argument, and the tree is thrown away. The
// argument starts as Standard, so Exact can only have come from the reader. A text that does not
// parse throws out of here and fails the calling test.
TextNotation NotationOf(std::string_view text) {
  TextNotation notation = TextNotation::Standard;
  ReadText(text, notation);
  return notation;
}

TEST(StreamTextNotation, TheReaderSaysWhichNotationTheTextUses) {
  // A code above 255, a currency suffix, a set, a child position and even an object named inline
  // after the word object leave the text standard.
  EXPECT_EQ(NotationOf("object Form1: TForm1\n  P = 'a'#1046\n  Q = 1.5c\n  R = [fsBold]\n"
                       "  object inline: TX\n  end\n  inherited B: TX [2]\n  end\nend\n"),
            TextNotation::Standard);
  // One exact construct to a text, so a failure points at the one that was missed. The last has
  // its Double( ) inside a collection item, so nested values have to count too.
  const std::string_view ours[] = {
      "object Form1: TForm1\n  P = Int32(5)\nend\n",
      "object Form1: TForm1\n  P = utf8string('a')\nend\n",
      "object Form1: TForm1\n  'a b' = 1\nend\n",
      "object Form1: TForm1\n  P = ['a b']\nend\n",
      "object Form1: TForm1\n  object 'inline': TX\n  end\nend\n",
      "object Form1: TForm1\n  inherited inline B: TX\n  end\nend\n",
      "object Form1: TForm1\n  P = <item\n      Q = Double(1.5)\n    end>\nend\n",
  };
  for (const std::string_view text : ours) EXPECT_EQ(NotationOf(text), TextNotation::Exact) << text;
  EXPECT_EQ(NotationOf(WriteText(ReadBinary(streamtest::AllTagsStream()))), TextNotation::Exact);
}

// Tags the format has no notation for come back as the ones their values
// pick, with the very same values.
TEST(StreamTextNotation, TheFormatsNotationsKeepEveryValue) {
  // Here back is what the text gives when read, and it differs from value wherever the tag is
  // lost. An Int32 of 5 is written as 5, which reads as the narrowest integer tag. A Double of 0.1
  // gets enough digits for Extended to hold the double's own value, not the closer 0.1L.
  const struct {
    Value value;
    std::string_view text;
    Value back;
  } cases[] = {
      {WithInteger(Tag::Int32, 5), "5", Value::Integer(5)},
      {WithInteger(Tag::Int64, -1), "-1", Value::Integer(-1)},
      {WithReal(Tag::Double, 1.5), "1.500000000000000000", Extended(1.5L)},
      {WithReal(Tag::Double, 0.1), "0.10000000000000000555", Extended(static_cast<long double>(0.1))},
      {WithReal(Tag::Double, 1e300), "1.0000000000000000525e+300", Extended(static_cast<long double>(1e300))},
      {WithReal(Tag::Single, 0.1f), "0.1s", WithReal(Tag::Single, 0.1f)},
      {Value::Identifier("clRed"), "clRed", Value::Identifier("clRed")},
  };
  for (const auto& c : cases) {
    const std::string text = WriteText(OneProperty(c.value), TextNotation::Standard);
    SCOPED_TRACE(text);
    EXPECT_EQ(text, "object Form1: TForm1\n  P = " + std::string(c.text) + "\nend\n");
    EXPECT_EQ(FirstDifference(ReadText(text).properties.at(0).value, c.back), "");
  }
}

// Both numbers have a wider tag than they need, so the exact notation would annotate them, as in
// [Int16(2)]. The standard one lets the tags go.
TEST(StreamTextNotation, ChildPositionsAndItemOrdersAreWrittenPlain) {
  ObjectNode root = OneProperty(Value{});
  root.properties[0].value.tag = Tag::Collection;
  root.properties[0].value.items.push_back({std::vector<Value>{WithInteger(Tag::Int32, 3)}, {}});
  ObjectNode child;
  child.className = "TX";
  child.name = "B";
  child.flags = kInherited | kChildPos;
  child.position = WithInteger(Tag::Int16, 2);
  root.children.push_back(child);
  EXPECT_EQ(WriteText(root, TextNotation::Standard),
            "object Form1: TForm1\n  P = <\n    item [3]\n    end>\n  inherited B: TX [2]\n  end\nend\n");
}

// Puts the property one object down, so the path in an error must name both objects, as in
// Form1.Button1.Value.
ObjectNode Nested(Property property) {
  ObjectNode child;
  child.className = "TButton";
  child.name = "Button1";
  child.properties.push_back(std::move(property));
  ObjectNode root = OneProperty(Value::Integer(1));
  root.children.push_back(std::move(child));
  return root;
}

// Refused, naming where, rather than written in a notation other readers
// refuse or in one that reads back as something else.
TEST(StreamTextNotation, AValueTheFormatCannotWriteIsRefusedNamingIt) {
  const auto nan = std::numeric_limits<double>::quiet_NaN();
  Value collection;
  collection.tag = Tag::Collection;
  // An item without an order, with the NaN inside it. The path gains Width but nothing for the
  // item.
  collection.items.push_back({std::nullopt, {Property{"Width", WithReal(Tag::Double, nan), {}}}});
  ObjectNode bothFlags = OneProperty(Value::Integer(1));
  bothFlags.children.push_back(ObjectNode{kInherited | kInline, std::nullopt, "TFrame1", "Frame1", {}, {}, {}});
  // After inherited, a bare inline would read as the keyword, as in 'inherited inline B: TX', so
  // this name needs quotes, which are exact notation.
  ObjectNode inheritedInline = OneProperty(Value::Integer(1));
  inheritedInline.children.push_back(ObjectNode{kInherited, std::nullopt, "TX", "inline", {}, {}, {}});
  const struct {
    ObjectNode root;
    std::string_view message;
  } cases[] = {
      {Nested({"Value", Extended(std::numeric_limits<long double>::infinity()), {}}),
       "Form1.Button1.Value: a floating-point number that no decimal number gives"},
      {Nested({"Value", WithReal(Tag::Single, nan), {}}), "Form1.Button1.Value: a floating-point number"},
      {Nested({"When", WithReal(Tag::Date, nan), {}}), "Form1.Button1.When: a date that no decimal number gives"},
      {Nested({"Columns", collection, {}}), "Form1.Button1.Columns.Width: a floating-point number"},
      {OneProperty(Value::Identifier("True")), "Form1.P: the identifier 'True' has no notation"},
      {OneProperty(Value::Identifier("a b")), "Form1.P: the identifier 'a b' has no notation"},
      {OneProperty(Value::SetOf({"a b"})), "Form1.P: the name 'a b' has no notation"},
      {Nested({"a b", Value::Integer(1), {}}), "Form1.Button1.a b: the name 'a b' has no notation"},
      {bothFlags, "Form1.Frame1: an entry both inherited and inline has no notation"},
      {inheritedInline, "Form1.inline: the name 'inline' of an inherited entry has no notation"},
  };
  for (const auto& c : cases) {
    try {
      const std::string text = WriteText(c.root, TextNotation::Standard);
      // Without this, a writer that no longer refuses would pass unseen. It does not end the test,
      // so the exact notation is still tried below.
      ADD_FAILURE() << "written as\n" << text;
    } catch (const EConvertError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("only the exact notation writes it"), std::string::npos) << e.what();
    }
    const std::string exact = WriteText(c.root, TextNotation::Exact);
    EXPECT_EQ(FirstDifference(ReadText(exact), c.root), "") << exact;
  }
}

TEST(StreamTextNotation, AUtf16FileIsNamedAsSuch) {
  const struct {
    // The lengths are given because the zeros inside would cut a plain literal short. The first
    // two rows start with a byte order mark; the next two have none and are known by the zero
    // after or before the letter o. A lone FF is too little to tell, so it stays an ordinary
    // unexpected character.
    std::string text;
    std::string_view message;
  } cases[] = {
      {std::string("\xFF\xFEo\0b\0j\0", 8),
       "line 1, column 1: the text looks like UTF-16 (it starts with the bytes FF FE)"},
      {std::string("\xFE\xFF\0o\0b", 6), "the text looks like UTF-16 (it starts with the bytes FE FF)"},
      {std::string("o\0b\0j\0", 6), "the text looks like UTF-16 (it starts with the bytes 6F 00)"},
      {std::string("\0o\0b", 4), "the text looks like UTF-16 (it starts with the bytes 00 6F)"},
      {"\xFF", "line 1, column 1: unexpected character #255"},
  };
  for (const auto& c : cases) {
    try {
      ReadText(c.text);
      ADD_FAILURE() << "read";
    } catch (const EReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
