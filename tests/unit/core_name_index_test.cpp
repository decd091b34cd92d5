// The name index behind the class tables' property lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
