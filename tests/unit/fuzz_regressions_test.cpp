// The smallest inputs that made a fuzz target fail, kept so that the fault
// stays fixed. Each case names the target that found it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <letrix/core/exceptions.h>
#include <letrix/graphics/bitmap.h>
#include <letrix/streaming/codecs.h>

namespace {

std::string LE(uint64_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

// A 24-bit file of the given header sizes with no pixel rows after it.
std::string HeaderOnlyBmp(int32_t width, int32_t height) {
  const std::string info = LE(40, 4) + LE(static_cast<uint32_t>(width), 4) + LE(static_cast<uint32_t>(height), 4) +
                           LE(1, 2) + LE(24, 2) + std::string(24, '\0');
  return "BM" + LE(54, 4) + LE(0, 4) + LE(54, 4) + info;
}

// bmp_fuzz: a zero-width top-down file of height -2^31 has no pixels to
// read, but its height of 2^31 rows does not fit a bitmap's size.
TEST(FuzzRegressions, BmpHeightBeyondIntIsRefused) {
  TBitmap b;
  EXPECT_THROW(b.LoadFromBmp(HeaderOnlyBmp(0, INT32_MIN)), EInvalidGraphic);
  EXPECT_EQ(b.Height(), 0);
}

// binary_stream_fuzz: the text form wrote a quoted object name longer than a
// line as a continued string, which the reader does not take before the
// colon. Every kind of name goes through text and back unchanged.
TEST(FuzzRegressions, LongQuotedNamesSurviveTheTextForm) {
  const std::string longName(120, ' ');
  // Appended rather than added with +, which GCC 12 at -O3 takes for overlapping copies.
  const auto join = [](std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& part : parts) out.append(part);
    return out;
  };
  const auto shortString = [](const std::string& s) { return std::string(1, static_cast<char>(s.size())).append(s); };
  const std::string end(1, '\0');
  const std::string set = join({"\x0B", shortString(longName), end});
  const struct {
    const char* what;
    std::string stream;
  } cases[] = {
      {"object name", join({"TPF0", shortString("TA"), shortString(longName), end, end})},
      {"class name", join({"TPF0", shortString(longName), shortString("A"), end, end})},
      {"property name", join({"TPF0", shortString("TA"), shortString("A"), shortString(longName), "\x09", end, end})},
      {"set element", join({"TPF0", shortString("TA"), shortString("A"), shortString("S"), set, end, end})},
  };
  for (const auto& c : cases) {
    const std::string text = stream::WriteText(stream::ReadBinary(c.stream));
    EXPECT_EQ(stream::WriteBinary(stream::ReadText(text)), c.stream) << c.what << ":\n" << text;
  }
}

// text_form_fuzz: a quoted empty property name was read, and written to the
// binary form as the empty name that ends an entry's properties, so its
// value was read back as the next object. An empty property name is
// refused where it is read; the binary writer refuses it, and a child's
// empty class name, which would end its parent's children, whatever made
// the tree. The root's class may be empty: nothing ends there.
TEST(FuzzRegressions, EmptyNamesTheBinaryFormCannotHoldAreRefused) {
  try {
    stream::ReadText("inherited a''=y end");
    ADD_FAILURE() << "read";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find("line 1, column 12: a property name cannot be empty"), std::string::npos)
        << e.Message();
  }
  stream::ObjectNode root = stream::ReadText("object A: ''\nend\n");
  EXPECT_EQ(stream::ReadBinary(stream::WriteBinary(root)).className, "") << "an empty root class comes back";
  stream::Property unnamed;
  unnamed.value = stream::Value::Identifier("y");
  root.properties.push_back(unnamed);
  EXPECT_THROW(stream::WriteBinary(root), Exception) << "a property without a name";
  root.properties.clear();
  root.children.emplace_back();
  EXPECT_THROW(stream::WriteBinary(root), Exception) << "a child without a class";
  root.children.back().flags = stream::kInherited;
  EXPECT_EQ(stream::ReadBinary(stream::WriteBinary(root)).children.size(), 1u) << "after its flags it ends nothing";
}

}  // namespace
