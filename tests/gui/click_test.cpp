// Click delivery: a press and release of the left button go to the topmost
// visible picture under the pointer, stored later meaning on top.
#include <QTest>

#include "demo_fixture.h"
#include <letrix/window/application.h>

namespace {

using ClickRouting = DemoWindowTest;

struct Expected {
  QPoint at;
  const char* font;  // the font a sample's message names; "" for none
  bool togglesHelp;
};

TEST_F(ClickRouting, AClickGoesToThePictureOnTop) {
  ShowActive();
  const std::vector<Expected> cases = {
      {{100, 160}, "Almanac MT", false},        // Letrix4 over Letrix3
      {{100, 100}, "Monotype Corsiva", false},  // Letrix2 over Letrix4
      {{240, 140}, "", true},                   // Letrix6 over Letrix8
      {{345, 105}, "Signs MT", false},          // Letrix9 over Letrix8
      {{180, 180}, "Bon Apetit MT", false},     // Letrix7 over Letrix4
      {{180, 100}, "Lucida Bright Math Symbol", false},
      {{20, 200}, "Vacation MT", false},
      {{300, 200}, "Sports Three MT", false},
      {{10, 10}, "", false},    // the banner's band, banner out of sight
      {{300, 300}, "", false},  // the blue background
  };
  for (const Expected& e : cases) {
    FBoxes.clear();
    const bool shownBefore = Form1->ListBox1->Visible();
    Click(e.at);
    const std::string where = std::to_string(e.at.x()) + "," + std::to_string(e.at.y());
    EXPECT_EQ(Form1->ListBox1->Visible() != shownBefore, e.togglesHelp) << where;
    if (*e.font == '\0') {
      EXPECT_TRUE(FBoxes.empty()) << where;
      continue;
    }
    ASSERT_EQ(FBoxes.size(), 1u) << where;
    EXPECT_EQ(NamedFont(FBoxes[0]), e.font) << where;
    EXPECT_EQ(FBoxes[0].kind, TBoxKind::Message);
    EXPECT_EQ(FBoxes[0].caption, Application.Title());
  }
}

TEST_F(ClickRouting, TheBannerTakesNoClickWhereverItIs) {
  ShowActive();
  Form1->Letrix1->SetLeft(0);
  Click({10, 10});
  EXPECT_TRUE(FBoxes.empty());
}

TEST_F(ClickRouting, AReleaseOutsideThePressedPictureIsNoClick) {
  ShowActive();
  QWidget* window = FormWidget(*Form1);
  QTest::mousePress(window, Qt::LeftButton, {}, {200, 140});
  QTest::mouseRelease(window, Qt::LeftButton, {}, {300, 300});
  QTest::mousePress(window, Qt::RightButton, {}, {200, 140});
  QTest::mouseRelease(window, Qt::RightButton, {}, {200, 140});
  EXPECT_FALSE(Form1->ListBox1->Visible());
}

TEST_F(ClickRouting, ADoubleClickCountsAsOneClick) {
  ShowActive();
  // Through the window, so that Qt itself makes the second press a double-click.
  QTest::mouseDClick(FormWidget(*Form1)->windowHandle(), Qt::LeftButton, {}, {200, 140});
  EXPECT_TRUE(Form1->ListBox1->Visible());
}

TEST_F(ClickRouting, AnExceptionInAHandlerIsShownInAStopBoxAndTheRunGoesOn) {
  ShowActive();
  Form1->Letrix1->SetLeft(0);
  Form1->Letrix1->HandlerSlot(TControl::OnClick).call = [](TObject*) { throw EInvalidCast(); };
  Click({10, 10});
  ASSERT_EQ(FBoxes.size(), 1u);
  EXPECT_EQ(FBoxes[0].kind, TBoxKind::Error);
  EXPECT_EQ(FBoxes[0].text, "Transtypage de classe incorrect");
  EXPECT_EQ(FBoxes[0].caption, Application.Title());
  Click({200, 140});
  EXPECT_TRUE(Form1->ListBox1->Visible());
}

}  // namespace
