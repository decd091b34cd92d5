/*
 * Checks the binary form stream codec on streams built by hand from hex and length-prefixed names.
 * Bytes go through ReadBinary into a tree of ObjectNode, which the tests look into or hand to
 * WriteBinary to compare with the first bytes. The same bytes also go entry by entry through an
 * EntrySink, copied or in place, and must give what the tree gives. Damaged streams must end in an
 * EReadError whose text starts with the byte offset. Those offsets are counted from the layout
 * that Stream builds, so a change there shifts the expected numbers.
 */
#include <gtest/gtest.h>

#include <optional>

#include <letrix/core/exceptions.h>
#include "stream_fixtures.h"
#include "stream_tree_diff.h"
#include <letrix/streaming/codecs.h>

namespace {

using namespace stream;
using streamtest::Hex;
using streamtest::Prop;
using streamtest::Short;

// Gives the first property of that name, as a reference into node, so the tree must outlive it. A
// missing name throws, which fails the test with the name in the message.
const Property& Find(const ObjectNode& node, const std::string& name) {
  for (const Property& p : node.properties)
    if (p.name == name) return p;
  throw std::runtime_error("no property " + name);
}

// The message of the EReadError that reading bytes gives, or "" if none.
std::string ReadError(const std::string& bytes) {
  // Only EReadError is turned into text; another exception type passes through and fails the
  // calling test. Callers that expect an error look for text in the result, so a stream read
  // without complaint fails them through the empty string.
  try {
    ReadBinary(bytes);
  } catch (const EReadError& e) {
    return e.what();
  }
  return {};
}

// A root object around the given properties. The signature takes 4 bytes, the class name 1 + 6 and
// the object name 1 + 5, so properties start at offset 17. The two closing zeros end the property
// list and then the list of children.
std::string Stream(const std::string& properties) {
  return "TPF0" + Short("TForm1") + Short("Form1") + properties + Hex("00 00");
}

TEST(StreamBinary, DecodesEveryTag) {
  const ObjectNode root = ReadBinary(streamtest::AllTagsStream());
  EXPECT_EQ(root.className, "TForm1");
  EXPECT_EQ(root.name, "Form1");
  EXPECT_EQ(Find(root, "Null").value.tag, Tag::Null);
  EXPECT_EQ(Find(root, "List").value.list.size(), 2u);
  // The lowest 8-bit and 16-bit values show that the sign is kept when they widen to the 64-bit
  // field.
  EXPECT_EQ(Find(root, "I8").value.integer, -128);
  EXPECT_EQ(Find(root, "I16").value.integer, -32768);
  EXPECT_EQ(Find(root, "I32").value.integer, 2147483647);
  // The tag is kept even where the value would fit a smaller one; without it, writing back could
  // not choose the same width again.
  EXPECT_EQ(Find(root, "I32Small").value.tag, Tag::Int32);
  EXPECT_EQ(Find(root, "I64").value.integer, int64_t{1} << 32);
  EXPECT_EQ(Find(root, "I64Small").value.integer, -1);
  // String bytes stay as they were stored: E9 is not turned into UTF-8, and the Utf8 property
  // keeps its two bytes C2 A9.
  EXPECT_EQ(Find(root, "Str").value.bytes, "a'\xE9");
  EXPECT_EQ(Find(root, "Ident").value.bytes, "bsDialog");
  EXPECT_EQ(Find(root, "Bin").value.bytes, Hex("01 02 03"));
  EXPECT_EQ(Find(root, "Set").value.set, (std::vector<std::string>{"fsBold", "fsItalic"}));
  EXPECT_TRUE(Find(root, "EmptySet").value.set.empty());
  EXPECT_EQ(Find(root, "LStr").value.tag, Tag::LString);
  EXPECT_EQ(Find(root, "Sgl").value.real, 1.5);
  EXPECT_EQ(Find(root, "Cur").value.integer, 15000);
  EXPECT_EQ(Find(root, "Date").value.real, 45000.5);
  EXPECT_EQ(Find(root, "Dbl").value.real, 0.1);
  EXPECT_EQ(Find(root, "WStr").value.wide, u"a\u0416");
  EXPECT_EQ(Find(root, "Utf8").value.bytes, "\xC2\xA9");
  const Value& coll = Find(root, "Coll").value;
  // The size is asserted before the items are indexed, so a short list stops the test instead of
  // reading past its end. Of the two items only the first carries an order value, which is why
  // order is optional.
  ASSERT_EQ(coll.items.size(), 2u);
  ASSERT_TRUE(coll.items[0].order.has_value());
  EXPECT_EQ(coll.items[0].order->front().integer, 3);
  EXPECT_EQ(coll.items[0].properties.at(0).name, "Width");
  EXPECT_FALSE(coll.items[1].order.has_value());
  ASSERT_EQ(root.children.size(), 7u);
  EXPECT_EQ(root.children[0].flags, kInherited);
  EXPECT_EQ(root.children[1].flags, kChildPos);
  EXPECT_EQ(root.children[1].position->integer, 7);
  EXPECT_EQ(root.children[2].flags, kInline);
  // A child position is a whole Value with its own tag, so its width survives as that of a
  // property does.
  EXPECT_EQ(root.children[4].position->tag, Tag::Int16);
  EXPECT_EQ(root.children[5].name, "");
}

TEST(StreamBinary, RecordsWhereEachEntryStarts) {
  const ObjectNode root = ReadBinary(Stream(Prop("A", "02 01") + Prop("B", "02 02")));
  // Offsets count from the signature. The root entry starts right after it at 4, A at 17, and B at
  // 21, since A takes 2 bytes of name, 1 of tag and 1 of value.
  EXPECT_EQ(root.where.offset, 4u);
  EXPECT_EQ(root.properties[0].where.offset, 17u);
  EXPECT_EQ(root.properties[1].where.offset, 21u);
}

TEST(StreamBinary, WritesBackTheSameBytes) {
  const std::string bytes = streamtest::AllTagsStream();
  EXPECT_EQ(WriteBinary(ReadBinary(bytes)), bytes);
}

// Entry by entry, nothing held as a tree, the writers give what they give
// from the whole tree; the resource header is written in front as it goes.
TEST(StreamBinary, ReadingEntryByEntryGivesWhatTheTreeGives) {
  const std::string bytes = streamtest::AllTagsStream();
  const EntrySource entries = [&](EntrySink& sink) { ReadBinaryEntries(bytes, sink); };
  EXPECT_EQ(WriteBinary(entries), bytes);
  EXPECT_EQ(WriteBinaryWithHeader(entries, 1 << 20), WithResourceHeader(ReadBinary(bytes), bytes));
  EXPECT_EQ(WriteText(entries, TextNotation::Exact), WriteText(ReadBinary(bytes), TextNotation::Exact));
  const std::string cut = bytes.substr(0, bytes.size() - 40);
  // Cut 40 bytes short, the stream must give the same message, offset included, whether read into
  // a tree or passed on to a writer. The lambda returns an empty string if nothing is thrown,
  // which then differs from the tree's message.
  EXPECT_EQ(ReadError(cut), [&] {
    try {
      WriteBinary([&](EntrySink& sink) { ReadBinaryEntries(cut, sink); });
    } catch (const EReadError& e) {
      return std::string(e.what());
    }
    return std::string();
  }());
}

// Read in place, binary data stays inside the stream and is not copied;
// the entries mean and write the same.
TEST(StreamBinary, BinaryDataReadInPlaceStaysInTheStream) {
  const std::string bytes = streamtest::AllTagsStream();
  class RootEntry final : public EntrySink {
   public:
    void Begin(const ObjectNode& entry) override {
      // The root is the first entry to arrive, and later calls bring its descendants, so only the
      // first is kept. It is copied because the reader reuses its entries; the copy's inPlace view
      // still points into bytes.
      if (!root) root = entry;
    }
    void End() override {}
    std::optional<ObjectNode> root;
  } sink;
  ReadBinaryEntriesInPlace(bytes, sink);
  const std::string_view data = Find(*sink.root, "Bin").value.inPlace;
  EXPECT_EQ(data, Hex("01 02 03"));
  // Equal contents alone would also hold for a copy, so the pointers themselves must lie within
  // the stream's buffer.
  EXPECT_TRUE(data.data() >= bytes.data() && data.data() + data.size() <= bytes.data() + bytes.size());
  EXPECT_TRUE(Find(*sink.root, "Bin").value.bytes.empty());
  const EntrySource inPlace = [&](EntrySink& to) { ReadBinaryEntriesInPlace(bytes, to); };
  EXPECT_EQ(WriteBinary(inPlace), bytes);
  EXPECT_EQ(WriteText(inPlace), WriteText(ReadBinary(bytes)));
}

// Entries are read over the last one read at their level: an entry of
// fewer properties, or of other kinds of value under the same names, keeps
// nothing of the one before, nor does a child of its parent's sibling's.
TEST(StreamBinary, EntriesReadOneAfterAnotherKeepNothingOfEachOther) {
  // A fills its level with a list, binary data, a collection, a set and a long string. B then
  // reuses P and Q with other kinds, C has no properties, and D has an empty list and an empty
  // collection, where leftovers of A would show. C1 does the same one level down, after A1.
  const std::string bytes = WriteBinary(ReadText(R"(object F: TF
  object A: TA
    P = (1 'x' [a])
    Q = {0102}
    R = <item Z = 1 end>
    S = [b, c]
    T = 'a string longer than the room kept in place'
    object A1: TB
      P = 2
      Q = 'q'
    end
  end
  object B: TB
    P = 'y'
    Q = 3
  end
  object C: TC
    object C1: TD
    end
  end
  object D: TD
    P = ()
    R = <>
  end
end
)"));
  const std::string expected = WriteText(ReadBinary(bytes), TextNotation::Exact);
  EXPECT_EQ(WriteText([&](EntrySink& sink) { ReadBinaryEntries(bytes, sink); }, TextNotation::Exact), expected);
  EXPECT_EQ(WriteText([&](EntrySink& sink) { ReadBinaryEntriesInPlace(bytes, sink); }, TextNotation::Exact),
            expected);
  EXPECT_EQ(WriteBinary([&](EntrySink& sink) { ReadBinaryEntriesInPlace(bytes, sink); }), bytes);
}

TEST(StreamBinary, ResourceHeaderNamesTheRootClassInUpperCase) {
  ObjectNode root;
  root.className = "TForm1";
  root.name = "Form1";
  const std::string stream = WriteBinary(root);
  const std::string file = WithResourceHeader(root, stream);
  // The size field is little-endian: 4 + 7 + 6 + 2 = 19 bytes of stream, written 13 00 00 00. The
  // header itself takes 3 + 6 + 1 + 2 + 4 = 16 bytes.
  EXPECT_EQ(file, Hex("FF 0A 00") + "TFORM1" + Hex("00 30 10 13 00 00 00") + stream);
  EXPECT_TRUE(HasResourceHeader(file));
  EXPECT_TRUE(LooksBinary(file));
  EXPECT_TRUE(LooksBinary(stream));
  EXPECT_FALSE(HasResourceHeader(stream));
  EXPECT_FALSE(LooksBinary("object Form1: TForm1\nend\n"));
  EXPECT_EQ(ReadBinary(file).name, "Form1");
}

// Files copied through old tools carry zero bytes up to a block's end,
// after a bare stream or after the resource that holds it.
TEST(StreamBinary, ZeroPaddingAfterTheStreamIsDropped) {
  const std::string stream = Stream(Prop("P", "02 05"));
  ObjectNode root;
  root.className = "TForm1";
  const std::string resource = WithResourceHeader(root, stream);
  // One zero, a few, and a run of 16 are all dropped, and writing back gives the stream without
  // them. Padding must be zeros throughout: the malformed cases below refuse 00 01 and 00 07.
  for (const std::string& padded :
       {stream + std::string(3, '\0'), resource + std::string(1, '\0'), resource + std::string(16, '\0')}) {
    const ObjectNode back = ReadBinary(padded);
    EXPECT_EQ(WriteBinary(back), stream);
  }
}

TEST(StreamBinary, EveryTruncationIsAnErrorWithAnOffset) {
  ObjectNode root = ReadBinary(streamtest::AllTagsStream());
  const std::string file = WithResourceHeader(root, WriteBinary(root));
  // Starts at the empty input and stops one byte short of the whole file, so cuts fall inside the
  // resource header as well as the stream. A cut read without error gives an empty message, which
  // fails the prefix check.
  for (size_t size = 0; size < file.size(); ++size) {
    const std::string message = ReadError(file.substr(0, size));
    EXPECT_EQ(message.rfind("offset ", 0), 0u) << "cut at " << size << ": '" << message << "'";
  }
}

struct Malformed {
  const char* name;
  std::string bytes;
  const char* message;
};

// Lists one inside another: depth tags of 1 open them and as many zeros close them, so Nested(2)
// is 01 01 00 00.
std::string Nested(int depth) {
  return std::string(static_cast<size_t>(depth), '\x01') + std::string(static_cast<size_t>(depth), '\0');
}

TEST(StreamBinary, MalformedInputIsNamedWithItsOffset) {
  const std::string header = Hex("FF 0A 00") + "TFORM1" + Hex("00 30 10");
  // With Stream and the one-letter name P, the value tag is at 19 and what follows it at 20. A
  // length error gives the offset of the length but counts the bytes after it: the wide string
  // wants 4 units of two bytes and finds 4 bytes plus the 2 closing zeros, hence 6 left. In the
  // resource cases the size field is at 12 and the stream at 16.
  const Malformed cases[] = {
      {"no signature", "TPF1", "offset 0: not a form stream"},
      {"string past end", "TPF0" + Hex("06 54 46 6F 72 6D 31 C8 41 42 43"),
       "offset 11: object name length 200 runs past the end of the stream (3 bytes left)"},
      {"binary past end", Stream(Prop("P", "0A FF FF FF FF 00")),
       "offset 20: binary data length 4294967295 runs past the end of the stream (3 bytes left)"},
      {"wide past end", Stream(Prop("P", "12 04 00 00 00 41 00 42 00")),
       "offset 20: wide string length 4 runs past the end of the stream (6 bytes left)"},
      {"unknown tag", Stream(Prop("P", "16")), "offset 19: unknown value tag 22"},
      {"prefix flag 8", "TPF0" + Hex("F8") + Short("TForm1") + Short("Form1") + Hex("00 00"),
       "offset 4: object prefix 0xF8 holds no known set of flags"},
      {"position not integer", "TPF0" + Hex("F2 06 01 41") + Short("TForm1") + Short("Form1") + Hex("00 00"),
       "offset 5: the child position is a string, not an integer"},
      {"item without list", Stream(Prop("P", "0E 06 01 41 00")),
       "offset 20: a collection item starts with tag 6 where a list (tag 1) was expected"},
      {"trailing bytes", Stream("") + Hex("00 01"), "offset 19: 2 bytes follow the end of the stream"},
      {"resource size", header + Hex("05 00 00 00") + "TPF0",
       "offset 12: the resource size 5 does not match the 4 bytes"},
      {"bytes past the resource", header + Hex("04 00 00 00") + "TPF0" + Hex("00 07"),
       "offset 12: the resource size 4 does not match the 6 bytes"},
      {"resource name open", Hex("FF 0A 00 54 46"), "offset 3: the resource name is not ended by a 0 byte"},
      {"resource without stream", header + Hex("04 00 00 00") + "TPF1", "offset 16: the resource holds no form stream"},
      {"int32 cut", Stream(Prop("P", "04 01 02")).substr(0, 22),
       "offset 20: the stream ends inside an int32 (4 bytes needed, 2 left)"},
  };
  for (const Malformed& c : cases) {
    const std::string message = ReadError(c.bytes);
    // The expected text may be just the start of the message, so it is searched for, not compared
    // whole.
    EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": '" << message << "'";
  }
}

// The reader makes room for a usual number of properties per object, within
// what the whole stream could hold: lists longer than that room, and
// objects read once the room is used up, keep every property in order.
struct PropertyCounts {
  const char* name;
  int children;
  int properties;  // on the root and on each child
};

class StreamBinaryProperties : public testing::TestWithParam<PropertyCounts> {};

// Built by appending: GCC 12 at -O3 sees a false overlap in "P" + std::string.
std::string Numbered(const char* prefix, int i) { return std::string(prefix).append(std::to_string(i)); }

std::string NumberedProperties(int count) {
  std::string out;
  // The value is one signed byte equal to the index, so count must not pass 128: index 128 would
  // read back as -128.
  for (int i = 0; i < count; ++i) out += Short(Numbered("P", i)) + Hex("02") + std::string(1, static_cast<char>(i));
  return out;
}

void ExpectNumbered(const ObjectNode& node, int count) {
  // Guards the indexing below. A failed assertion leaves this helper only, and the calling test
  // goes on to the next node.
  ASSERT_EQ(node.properties.size(), static_cast<size_t>(count)) << node.name;
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(node.properties[i].name, Numbered("P", i)) << node.name;
    EXPECT_EQ(node.properties[i].value.integer, i) << node.name;
  }
}

TEST_P(StreamBinaryProperties, EveryObjectKeepsAllItsPropertiesInOrder) {
  const PropertyCounts c = GetParam();
  std::string children;
  for (int i = 0; i < c.children; ++i)
    children += Short("TImage") + Short(Numbered("I", i)) + NumberedProperties(c.properties) + Hex("00 00");
  // The zero after the root's properties ends that list and lets the children begin; the last one
  // ends the children. Each child brings its own pair of zeros.
  const ObjectNode root = ReadBinary("TPF0" + Short("TForm1") + Short("Form1") + NumberedProperties(c.properties) +
                                     Hex("00") + children + Hex("00"));
  ExpectNumbered(root, c.properties);
  ASSERT_EQ(root.children.size(), static_cast<size_t>(c.children));
  for (const ObjectNode& child : root.children) ExpectNumbered(child, c.properties);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Counts, StreamBinaryProperties,
                         testing::Values(PropertyCounts{"None", 3, 0}, PropertyCounts{"One", 1, 1},
                                         PropertyCounts{"SixteenEach", 4, 16}, PropertyCounts{"SeventeenEach", 4, 17},
                                         PropertyCounts{"HundredOnTheRoot", 0, 100},
                                         PropertyCounts{"ManySmallObjects", 200, 1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(StreamBinary, NestingUpToTheLimitIsAccepted) {
  // The root object is one level, so 63 lists fill the limit.
  EXPECT_NO_THROW(ReadBinary(Stream(Short("P") + Nested(kMaxNestingDepth - 1))));
  // One list more than the limit leaves room for must be refused, which pins the boundary from
  // both sides.
  EXPECT_NE(ReadError(Stream(Short("P") + Nested(kMaxNestingDepth))).find("nesting deeper"), std::string::npos);
}

}  // namespace
