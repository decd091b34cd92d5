// The demo window's stored description: built from its text source by the
// tool, with nine pictures that follow the picture rules.
#include <gtest/gtest.h>

#include <letrix/designing/design_host.h>
#include <letrix/designing/file_io.h>
#include "letrix_test_support.h"
#include <letrix/streaming/codecs.h>
#include "tool_in_process.h"

namespace {

// Checks the demo window's committed binary description from three sides: a rebuild from the text
// source gives the same bytes, each picture has its component's size, colours and border, and
// components and properties are stored in a fixed order. Only the first test runs the tool; the
// others read the committed file, so an edit to the source alone shows up as a byte difference and
// nowhere else. The picture tests share one opened document, and the rebuild needs the design
// fonts in the build folder.
const std::string kSource = std::string(LETRIX_SOURCE_DIR) + "/demo/Form1.txt";
const std::string kBuilt = std::string(LETRIX_SOURCE_DIR) + "/demo/Form1.bin";
const std::string kFonts = std::string(LETRIX_BINARY_DIR) + "/design-fonts";

TEST(Form1Description, RebuildingFromTheSourceGivesTheCommittedBytes) {
  // The rebuilt file goes to the build folder, so the committed one is never overwritten by a
  // test.
  const std::string out = std::string(LETRIX_BINARY_DIR) + "/Form1.rebuilt.bin";
  // The drawn pixels are among the bytes compared, so the build has to use the same fonts as the
  // committed file did; --fonts names their folder.
  const VerbsRun run = RunVerbs({"build", kSource, "-o", out, "--fonts", kFonts});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string rebuilt = design::ReadFile(out);
  const std::string committed = design::ReadFile(kBuilt);
  // Ends as the index of the first byte that differs, or as the shorter length when one file is
  // the beginning of the other.
  size_t first = 0;
  while (first < rebuilt.size() && first < committed.size() && rebuilt[first] == committed[first]) ++first;
  // Comparing inside EXPECT_TRUE keeps a failure from printing both binary files in full; the
  // message gives the position instead.
  EXPECT_TRUE(rebuilt == committed) << "first difference at byte " << first << " of " << committed.size()
                                    << "; rebuild with: letrix-design build demo/Form1.txt -o demo/Form1.bin "
                                       "--fonts build/design-fonts";
}

struct Expected {
  const char* name;
  int width, height;
  TColor background, text;
  TCadreType cadre;
};

class Form1Picture : public ::testing::TestWithParam<Expected> {
 protected:
  // The document is opened at the first call and kept until the process ends, so the parameter
  // cases read the file once between them and pointers into it stay valid. A file that cannot be
  // read fails within a test, not while the program starts.
  static const design::Document& Doc() {
    static const design::Document doc = design::OpenDocument(design::ReadFile(kBuilt), kBuilt);
    return doc;
  }
};

TEST_P(Form1Picture, IsItsComponentsSizeAndFollowsThePictureRules) {
  const Expected& e = GetParam();
  // The cast gives null for a component of another type as well, so the assertion below covers
  // both a missing name and a wrong class.
  const auto* l = dynamic_cast<const TLetrix*>(Doc().root->FindComponent(e.name));
  ASSERT_NE(l, nullptr);
  ASSERT_FALSE(l->Picture()->Empty());
  const TBitmap& b = *l->Picture()->Graphic();
  EXPECT_EQ(l->Width(), e.width);
  EXPECT_EQ(l->Height(), e.height);
  // The component's size is only expected, but the bitmap's is asserted: the pixel checks at the
  // end make sense only on a bitmap of the right size.
  ASSERT_EQ(b.Width(), e.width);
  ASSERT_EQ(b.Height(), e.height);
  const std::string record = l->Picture()->Data();
  // The record starts with the class name as a length byte, 7, and its seven letters, 8 bytes
  // together.
  EXPECT_EQ(record.substr(0, 8), std::string("\x07TBitmap"));
  // After those 8 bytes come 4 more before the bitmap file. In the file the bit depth is at offset
  // 28, past the 14-byte file header and 14 bytes into the next one, so it is byte 40 of the
  // record.
  EXPECT_EQ(static_cast<unsigned char>(record[8 + 4 + 28]), 24);  // bits per pixel of the stored file
  EXPECT_GT(ExpectPictureRules(b, e.cadre, e.background, e.text), 0);
}

INSTANTIATE_TEST_SUITE_P(Nine, Form1Picture,
                         ::testing::Values(Expected{"Letrix1", 959, 67, clBlue, clNavy, TCadreType::caNone},
                                           Expected{"Letrix3", 100, 100, clBlack, clLime, TCadreType::ca3DRaised},
                                           Expected{"Letrix4", 100, 96, 16759413, clYellow, TCadreType::ca3DRaised},
                                           Expected{"Letrix7", 88, 68, clRed, clBlack, TCadreType::ca3DLowered},
                                           Expected{"Letrix8", 178, 164, 12451806, clBlack, TCadreType::ca3DLowered},
                                           Expected{"Letrix9", 80, 52, clYellow, clBlue, TCadreType::caStandard},
                                           Expected{"Letrix6", 99, 36, clWhite, clRed, TCadreType::caStandard},
                                           Expected{"Letrix5", 80, 55, 15192015, clBlack, TCadreType::ca3DRaised},
                                           Expected{"Letrix2", 96, 43, 10337791, clBlack, TCadreType::ca3DRaised}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Lists the properties of this node alone, in stored order and without those of its children. A
// dotted name such as Font.Color is one entry.
std::vector<std::string> Names(const stream::ObjectNode& node) {
  std::vector<std::string> names;
  for (const auto& p : node.properties) names.push_back(p.name);
  return names;
}

TEST(Form1Description, StoresComponentsAndPropertiesInTheirOrder) {
  // Read as plain nodes, without making components, so the order seen is that of the file itself.
  const stream::ObjectNode root = stream::ReadBinary(design::ReadFile(kBuilt));
  EXPECT_EQ(root.className, "TForm1");
  EXPECT_EQ(Names(root),
            (std::vector<std::string>{"Left", "Top", "BorderStyle", "Caption", "ClientHeight", "ClientWidth", "Color",
                                      "Font.Color", "Font.Height", "Font.Name", "Font.Style", "Position", "OnCreate",
                                      "OnDestroy", "PixelsPerInch", "TextHeight"}));
  // The indices into root.children below rely on this order: 0 is Letrix1, 6 is Letrix6, 8 is
  // Letrix2, 9 is ListBox1 and 10 is Timer1.
  std::vector<std::string> order;
  for (const auto& child : root.children) order.push_back(child.name);
  EXPECT_EQ(order, (std::vector<std::string>{"Letrix1", "Letrix3", "Letrix4", "Letrix7", "Letrix8", "Letrix9",
                                             "Letrix6", "Letrix5", "Letrix2", "ListBox1", "Timer1"}));
  EXPECT_EQ(Names(root.children[0]),
            (std::vector<std::string>{"Left", "Top", "Width", "Height", "Picture.Data", "Titre", "Font.Color",
                                      "Font.Height", "Font.Name", "Font.Style", "CouleurFond", "Cadre"}));
  // Letrix2 has margins other than the default 2, so it stores DecalHor and DecalVert, which
  // Letrix1 leaves out.
  EXPECT_EQ(Names(root.children[8]),
            (std::vector<std::string>{"Left", "Top", "Width", "Height", "Picture.Data", "OnClick", "Titre",
                                      "Font.Color", "Font.Height", "Font.Name", "Font.Style", "CouleurFond", "Cadre",
                                      "DecalHor", "DecalVert"}));
  // Letrix6 has a white background, which is the default, so CouleurFond is not stored.
  EXPECT_EQ(Names(root.children[6]),
            (std::vector<std::string>{"Left", "Top", "Width", "Height", "Picture.Data", "OnClick", "Titre",
                                      "Font.Color", "Font.Height", "Font.Name", "Font.Style", "Cadre"}));
  EXPECT_EQ(Names(root.children[9]),
            (std::vector<std::string>{"Left", "Top", "Width", "Height", "Align", "Color", "IntegralHeight",
                                      "ItemHeight", "Items.Strings", "TabOrder", "Visible"}));
  // The timer is not a visible control: it has no size, and its Left and Top come after its own
  // properties instead of first.
  EXPECT_EQ(Names(root.children[10]), (std::vector<std::string>{"Interval", "OnTimer", "Left", "Top"}));
}

}  // namespace
