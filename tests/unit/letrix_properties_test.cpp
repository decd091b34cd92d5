// The picture component's values, change rules and storing rules.
#include <gtest/gtest.h>

#include "letrix_test_support.h"
#include <letrix/streaming/component_writer.h>

namespace {

// Names come in the order they are written, so comparing the whole list checks the order as well
// as the choice of properties.
std::vector<std::string> StoredNames(const TComponent& c) {
  std::vector<std::string> names;
  for (const auto& p : stream::WriteComponents(c).properties) names.push_back(p.name);
  return names;
}

const stream::Value& StoredValue(const TComponent& c, const std::string& name) {
  // The node is static so that the returned reference outlives the call. The next call overwrites
  // it, so use each result before asking for another.
  static stream::ObjectNode node;
  node = stream::WriteComponents(c);
  for (const auto& p : node.properties)
    if (p.name == name) return p.value;
  throw std::runtime_error("not stored: " + name);
}

TEST(LetrixConstruction, HasItsDefaultValuesAndNoPicture) {
  TLetrix l(nullptr);
  EXPECT_EQ(l.Titre(), "");
  EXPECT_EQ(l.CouleurFond(), clWhite);
  EXPECT_EQ(l.Cadre(), TCadreType::caNone);
  EXPECT_EQ(l.DecalHor(), 2);
  EXPECT_EQ(l.DecalVert(), 2);
  EXPECT_EQ(l.Font()->Name(), "Arial");
  EXPECT_EQ(l.Font()->Height(), -27);
  // Height and size are one setting: at 96 pixels per inch, 20 * 96 / 72 = 26.67, rounded to 27
  // and stored negative.
  EXPECT_EQ(l.Font()->Size(), 20);
  EXPECT_EQ(l.Font()->Color(), clWindowText);
  EXPECT_EQ(l.Font()->Style(), 0u);
  EXPECT_TRUE(l.Picture()->Empty());
  EXPECT_EQ(l.Width(), 105);
  EXPECT_EQ(l.Height(), 105);
}

// The place, four font properties and Cadre are written even at their defaults, whereas Titre,
// CouleurFond, DecalHor and DecalVert are left out until they change.
TEST(LetrixStoring, NewComponentStoresExactlyItsAlwaysWrittenProperties) {
  TLetrix l(nullptr);
  l.SetName("Letrix1");
  EXPECT_EQ(StoredNames(l), (std::vector<std::string>{"Left", "Top", "Width", "Height", "Font.Color", "Font.Height",
                                                      "Font.Name", "Font.Style", "Cadre"}));
  EXPECT_EQ(StoredValue(l, "Font.Color").bytes, "clWindowText");
  EXPECT_EQ(StoredValue(l, "Font.Height").integer, -27);
  EXPECT_EQ(StoredValue(l, "Font.Name").bytes, "Arial");
  EXPECT_TRUE(StoredValue(l, "Font.Style").set.empty());
  EXPECT_EQ(StoredValue(l, "Cadre").bytes, "caNone");
}

TEST(LetrixStoring, ChangedValuesAreStoredInDeclaredOrder) {
  TLetrix l(nullptr);
  l.SetTitre("x");
  l.SetCouleurFond(16759413);
  l.SetDecalHor(10);
  l.SetDecalVert(5);
  l.Font()->SetPitch(TFontPitch::fpFixed);
  // The handler is set last yet stored fifth, before Titre: the order of the setter calls has no
  // influence.
  l.SetHandler(TControl::OnClick, {"Letrix2Click", {}});
  EXPECT_EQ(StoredNames(l), (std::vector<std::string>{"Left", "Top", "Width", "Height", "OnClick", "Titre",
                                                      "Font.Color", "Font.Height", "Font.Name", "Font.Pitch",
                                                      "Font.Style", "CouleurFond", "Cadre", "DecalHor", "DecalVert"}));
  // A colour without a name is stored as a number, one with a name as its identifier.
  EXPECT_EQ(StoredValue(l, "CouleurFond").integer, 16759413);
  l.SetCouleurFond(clBlue);
  EXPECT_EQ(StoredValue(l, "CouleurFond").bytes, "clBlue");
}

TEST(LetrixFont, FaceNameIsCutTo31CharactersAndEmptyIsIgnored) {
  TLetrix l(nullptr);
  l.Font()->SetName(std::string(40, 'a'));
  EXPECT_EQ(l.Font()->Name(), std::string(31, 'a'));
  l.Font()->SetName("");
  EXPECT_EQ(l.Font()->Name(), std::string(31, 'a'));
}

TEST(LetrixFont, SetFontWithNothingRaisesAndKeepsTheFont) {
  TLetrix l(nullptr);
  EXPECT_THROW(l.SetFont(nullptr), EConvertError);
  EXPECT_EQ(l.Font()->Name(), "Arial");
}

TEST(LetrixFont, AssignCopiesValuesNotTheObject) {
  TLetrix l(nullptr);
  TFont other;
  other.SetName("Liberation Serif");
  other.SetColor(clRed);
  l.SetFont(&other);
  EXPECT_NE(l.Font(), &other);
  EXPECT_EQ(l.Font()->Name(), "Liberation Serif");
  EXPECT_EQ(l.Font()->Color(), clRed);
  // Changing the source afterwards shows that no link to it was kept.
  other.SetColor(clBlue);
  EXPECT_EQ(l.Font()->Color(), clRed);
}

TEST(LetrixFont, SizeAtAnotherResolutionUsesMulDivRounding) {
  TFont f;
  f.SetPixelsPerInch(120);
  f.SetSize(20);
  // 20 * 120 / 72 = 33.33, which rounds to 33.
  EXPECT_EQ(f.Height(), -33);
  EXPECT_EQ(MulDiv(20, 96, 72), 27);
  // The exact quotient is -1.5.
  EXPECT_EQ(MulDiv(-3, 1, 2), -2);  // halves round away from zero
}

TEST(LetrixOwnership, OwnerFreesItsComponents) {
  auto owner = std::make_unique<TComponent>(nullptr);
  auto* l = new TLetrix(owner.get());
  l->SetName("Letrix1");
  EXPECT_EQ(owner->FindComponent("letrix1"), l);
  // The new component joins its owner before SetName refuses the name, which differs only in case.
  // It therefore stays owned after the throw and is freed with the first one, although no pointer
  // to it is kept here.
  EXPECT_THROW((new TLetrix(owner.get()))->SetName("LETRIX1"), EComponentError);
  EXPECT_THROW(l->SetName("1abc"), EComponentError);
  owner.reset();  // the sanitizer build reports a leak if the two are not freed
}

}  // namespace
