// The name index behind the class tables' property lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <letrix/component/Letrix.h>
#include <letrix/core/class_info.h>
#include <letrix/core/name_index.h>

namespace {

struct Entry {
  std::string name;
};

std::vector<const Entry*> Pointers(const std::vector<Entry>& entries) {
  std::vector<const Entry*> out;
  for (const Entry& e : entries) out.push_back(&e);
  return out;
}

// Names alike in length and in the bytes the hash reads, so that they share
// slots and are told apart by probing.
const std::vector<Entry> kEntries = {
    {"Left"},    {"Lift"},      {"Loft"},        {"Top"},      {"Tap"},       {"Width"},   {"Height"},
    {"Font"},    {"Font.Name"}, {"Font.Nome"},   {"A"},        {"B"},         {"OnClick"}, {"OnDblClick"},
    {"Picture"}, {"Data"},      {"CouleurFond"}, {"DecalHor"}, {"DecalVert"}, {"Cadre"},   {"Titre"}};

TEST(NameIndex, FindsEveryEntryByItsName) {
  NameIndex<Entry> index;
  index.Build(Pointers(kEntries));
  for (const Entry& e : kEntries) EXPECT_EQ(index.Find(e.name), &e) << e.name;
}

// As the stream's identifiers are: "LEFT" in a description is Left.
TEST(NameIndex, FindsAnEntryByItsNameInOtherLetterCases) {
  NameIndex<Entry> index;
  index.Build(Pointers(kEntries));
  for (const char* name : {"left", "LEFT", "lEfT", "font.name", "ONDBLCLICK", "couleurfond"}) {
    const Entry* found = index.Find(name);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_TRUE(SameIdent(found->name, name)) << name << " found " << found->name;
  }
}

TEST(NameIndex, FindsNothingForNamesNotInIt) {
  NameIndex<Entry> index;
  index.Build(Pointers(kEntries));
  for (const char* name : {"", "Lefts", "Lef", "Font.", "Nothing", "Tip", "C"})
    EXPECT_EQ(index.Find(name), nullptr) << name;
}

// Names are compared by words of folded bytes: every byte must still tell
// them apart, in the first eight, the last eight, and between them in a
// name longer than sixteen; only ASCII letters fold.
TEST(NameIndex, NamesDifferingInOneByteAnywhereAreToldApart) {
  const std::vector<Entry> entries = {{"Lef@"},
                                      {"Le[t"},
                                      {"Caf\xC9"},
                                      {"Font.Height"},
                                      {"ConstraintsXMaxHeight"},
                                      {"ConstraintsYMaxHeight"}};
  NameIndex<Entry> index;
  index.Build(Pointers(entries));
  struct Case {
    const char* name;
    const Entry* found;
  };
  for (const Case& c : {Case{"Lef`", nullptr}, Case{"LEF@", &entries[0]}, Case{"Le{t", nullptr},
                        Case{"Caf\xE9", nullptr}, Case{"CAF\xC9", &entries[2]}, Case{"Font.Heighx", nullptr},
                        Case{"FONT.HEIGHT", &entries[3]}, Case{"Xont.Height", nullptr},
                        Case{"ConstraintsZMaxHeight", nullptr}, Case{"constraintsymaxheight", &entries[5]},
                        Case{"ConstraintsXMaxHeighT", &entries[4]}, Case{"ConstraintsXMaxHeigh", nullptr}})
    EXPECT_EQ(index.Find(c.name), c.found) << c.name;
}

TEST(NameIndex, TheFirstOfTwoEntriesWithOneNameWins) {
  const std::vector<Entry> entries = {{"Color"}, {"Tag"}, {"Color"}};
  NameIndex<Entry> index;
  index.Build(Pointers(entries));
  EXPECT_EQ(index.Find("Color"), &entries[0]);
  EXPECT_EQ(index.Find("Tag"), &entries[1]);
}

TEST(NameIndex, AnIndexOfNothingIsBuiltAndFindsNothing) {
  NameIndex<Entry> index;
  EXPECT_FALSE(index.Built());
  index.Build({});
  EXPECT_TRUE(index.Built());
  EXPECT_EQ(index.Find("Left"), nullptr);
}

// A class finds its properties and its sub-objects' by their whole dotted
// names, with the properties that lead there.
TEST(ClassPaths, ADottedNameGivesTheSubObjectsPropertiesOnTheWay) {
  const ClassInfo& letrix = TLetrix::StaticClass();
  const PropPath* height = letrix.FindPath("font.HEIGHT");
  ASSERT_NE(height, nullptr);
  ASSERT_EQ(height->steps.size(), 2u);
  EXPECT_EQ(height->steps[0], letrix.FindProperty("Font"));
  EXPECT_EQ(height->steps[1], height->steps[0]->objectClass().FindProperty("Height"));
  const PropPath* left = letrix.FindPath("Left");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->steps, std::vector<const PropInfo*>{letrix.FindProperty("Left")});
  ASSERT_NE(letrix.FindPath("Picture.Data"), nullptr);
  for (const char* name : {"Font.", "Font.Nope", "Left.Height", ".Height", "Height.", "Nope"})
    EXPECT_EQ(letrix.FindPath(name), nullptr) << name;
}

}  // namespace
