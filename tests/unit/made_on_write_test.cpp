// Fonts, pictures and event handlers that a component holds only once set:
// until then every component of a class shows one shared default, which
// no component may change, and reading one's values makes nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include <letrix/component/Letrix.h>
#include <letrix/controls/label.h>
#include <letrix/core/class_info.h>
#include <letrix/streaming/component_writer.h>

namespace {

TEST(MadeOnWrite, ChangingOnesFontOrPictureLeavesEveryOtherAtItsDefault) {
  TComponent owner(nullptr);
  auto* changed = new TLetrix(&owner);
  auto* untouched = new TLetrix(&owner);
  auto* label = new TLabel(&owner);
  changed->Font()->SetHeight(-40);
  changed->Font()->SetName("Liberation Serif");
  label->Font()->SetName("Liberation Mono");
  TBitmap pixels;
  pixels.SetWidth(3);
  pixels.SetHeight(2);
  changed->Picture()->SetGraphic(&pixels);
  for (const TLetrix* l : {untouched, new TLetrix(&owner)}) {
    EXPECT_EQ(l->FontView().Name(), "Arial");
    EXPECT_EQ(l->FontView().Size(), 20);
    EXPECT_TRUE(l->PictureView().Empty());
  }
  const TLabel other(&owner);
  EXPECT_EQ(other.FontView().Name(), "MS Sans Serif");
  EXPECT_EQ(other.FontView().Height(), -11);
  EXPECT_EQ(changed->FontView().Height(), -40);
  EXPECT_EQ(changed->PictureView().Graphic()->Width(), 3);
}

TEST(MadeOnWrite, WritingUntouchedComponentsStoresTheDefaultsAndMakesNothing) {
  TComponent owner(nullptr);
  auto* first = new TLetrix(&owner);
  auto* second = new TLetrix(&owner);
  first->SetName("Letrix1");
  second->SetName("Letrix2");
  const stream::ObjectNode written = stream::WriteComponents(owner);
  ASSERT_EQ(written.children.size(), 2u);
  std::vector<std::string> fontValues;
  for (const auto& p : written.children[0].properties)
    if (p.name.starts_with("Font.")) fontValues.push_back(p.name);
  EXPECT_EQ(fontValues, (std::vector<std::string>{"Font.Color", "Font.Height", "Font.Name", "Font.Style"}));
  // Still the one default each: nothing was made to be written.
  EXPECT_EQ(&first->FontView(), &second->FontView());
  EXPECT_EQ(&first->PictureView(), &second->PictureView());
}

// Making a label's own font to read it is no change to it: the label goes
// on showing its parent's font.
TEST(MadeOnWrite, MakingALabelsFontKeepsItsParentFont) {
  TLabel label(nullptr);
  EXPECT_EQ(label.Font()->Name(), "MS Sans Serif");
  EXPECT_TRUE(label.ParentFont());
  label.Font()->SetHeight(-20);
  EXPECT_FALSE(label.ParentFont());
}

// Each step sets an event through its property, as reading does; an empty
// name is read as nil, which clears it.
struct HandlerCase {
  const char* what;
  std::vector<std::pair<const char*, std::string>> steps;
  std::vector<std::pair<const char*, std::string>> expected;
};

class Handlers : public testing::TestWithParam<HandlerCase> {};

TEST_P(Handlers, KeepWhatWasSetLastAndOnlyThat) {
  TLetrix l(nullptr);
  for (const auto& [event, name] : GetParam().steps) {
    stream::Value value = stream::Value::Identifier(name);
    if (name.empty()) value.tag = stream::Tag::Nil;
    l.ClassType().FindProperty(event)->set(l, value);
  }
  for (const auto& [event, name] : GetParam().expected) {
    const PropInfo& prop = *l.ClassType().FindProperty(event);
    EXPECT_EQ(prop.get(l).bytes, name) << event;
    EXPECT_EQ(prop.IsStored(l), !name.empty()) << event;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Handlers,
    testing::Values(HandlerCase{"one", {{"OnClick", "Click"}}, {{"OnClick", "Click"}, {"OnDblClick", ""}}},
                    HandlerCase{"replaced", {{"OnClick", "A"}, {"OnClick", "B"}}, {{"OnClick", "B"}}},
                    HandlerCase{"the first of three cleared",
                                {{"OnClick", "A"}, {"OnDblClick", "B"}, {"OnMouseUp", "C"}, {"OnClick", ""}},
                                {{"OnClick", ""}, {"OnDblClick", "B"}, {"OnMouseUp", "C"}}},
                    HandlerCase{"the last cleared then set again",
                                {{"OnDblClick", "B"}, {"OnMouseUp", "C"}, {"OnMouseUp", ""}, {"OnMouseUp", "D"}},
                                {{"OnDblClick", "B"}, {"OnMouseUp", "D"}}},
                    HandlerCase{"cleared when never set", {{"OnMouseUp", ""}}, {{"OnMouseUp", ""}, {"OnClick", ""}}}),
    [](const testing::TestParamInfo<HandlerCase>& c) {
      std::string name = c.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
