// Component names follow ASCII rules whatever the C locale, which Qt sets
// from the environment.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include <letrix/core/component.h>
#include <letrix/core/exceptions.h>

namespace {

// Runs the tests under a locale for its duration; skipped where the
// system has not generated it (scripts/deps does).
class UnderLocale : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // A later setlocale call may overwrite the string returned here, so it is copied and not kept
    // as a pointer.
    FSaved = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale leaves the locale unchanged. TearDown runs even after a skip, and then
    // merely sets the saved locale again.
    if (std::setlocale(LC_ALL, GetParam()) == nullptr) GTEST_SKIP() << "locale " << GetParam() << " is not installed";
  }
  void TearDown() override { std::setlocale(LC_ALL, FSaved.c_str()); }

 private:
  std::string FSaved;
};

TEST_P(UnderLocale, NamesOutsideAsciiAreRefused) {
  TComponent owner(nullptr);
  // Declared after its owner, so it is destroyed first and has left the owner by the time the
  // owner frees its components; in the other order the owner would delete an object on the stack.
  TComponent c(&owner);
  // In the ISO-8859 locales isalpha accepts bytes such as E9, so a check that relied on the C
  // library would let some of these names through.
  for (const char* name : {"Letrix\xE9", "\xC9t\xE9", "Letrix\xFD", "Letrix\xB2", "\xAA"})
    EXPECT_THROW(c.SetName(name), EComponentError) << name;
  // A refused name leaves the old one in place, here the empty one.
  EXPECT_EQ(c.Name(), "");
}

TEST_P(UnderLocale, NamesDifferingInCaseAreTheSame) {
  TComponent owner(nullptr);
  TComponent first(&owner), second(&owner);
  first.SetName("LETRIX4");
  EXPECT_THROW(second.SetName("Letrix4"), EComponentError);
  EXPECT_THROW(second.SetName("letrix4"), EComponentError);
  EXPECT_EQ(owner.FindComponent("letriX4"), &first);
  EXPECT_EQ(owner.FindComponent("Letr\xFDx4"), nullptr);  // dotless i is no i
}

INSTANTIATE_TEST_SUITE_P(Locales, UnderLocale,
                         testing::Values("C", "fr_FR.ISO-8859-1", "tr_TR.ISO-8859-9", "tr_TR.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& locale) {
                           // Test names may hold only letters, digits and underscores, so
                           // "tr_TR.UTF-8" becomes "tr_TR_UTF_8".
                           std::string name = locale.param;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(ComponentNames, LookupFollowsRenamesAndRemovals) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  a->SetName("Alpha");
  a->SetName("Beta");
  EXPECT_EQ(owner.FindComponent("alpha"), nullptr);
  EXPECT_EQ(owner.FindComponent("BETA"), a);
  auto* b = new TComponent(&owner);
  b->SetName("Alpha");  // free again once renamed
  delete a;
  EXPECT_EQ(owner.FindComponent("Beta"), nullptr);
  EXPECT_EQ(owner.FindComponent("Alpha"), b);
  a = new TComponent(&owner);
  a->SetName("beta");  // free again once freed
  // Clearing the name also takes the component out of the lookup.
  a->SetName("");
  EXPECT_EQ(owner.FindComponent("beta"), nullptr);
}

TEST(ComponentNames, InsertingRefusesANameTakenInTheNewOwner) {
  TComponent owner(nullptr), other(nullptr);
  TComponent first(&owner);
  first.SetName("Letrix1");
  auto* second = new TComponent(&other);
  second->SetName("LETRIX1");
  // Taken out of its old owner first, so that the name is the only reason left for the refusal.
  other.RemoveComponent(second);
  EXPECT_THROW(owner.InsertComponent(second), EComponentError);
  EXPECT_EQ(second->Owner(), nullptr);
  // The refused component has no owner that would free it, so the test does.
  delete second;
}

// Many names share slots of the owner's table: removals in a scattered
// order and renames in another case must leave every other name found.
TEST(ComponentNames, ManyOwnedStayFoundThroughRemovalsAndRenames) {
  TComponent owner(nullptr);
  constexpr int kCount = 3000;
  std::vector<TComponent*> made;
  for (int i = 0; i < kCount; ++i) {
    made.push_back(new TComponent(&owner));
    made.back()->SetName("Letrix" + std::to_string(i));
  }
  std::vector<bool> gone(kCount, false);
  for (int step = 0, i = 0; step < kCount / 3; ++step, i = (i + 1237) % kCount) {
    if (gone[i]) continue;
    delete made[i];
    gone[i] = true;
  }
  for (int i = 0; i < kCount; i += 7)
    if (!gone[i]) made[i]->SetName("LETRIX" + std::to_string(i));
  for (int i = 0; i < kCount; ++i)
    EXPECT_EQ(owner.FindComponent("letrix" + std::to_string(i)), gone[i] ? nullptr : made[i]) << i;
}

}  // namespace
