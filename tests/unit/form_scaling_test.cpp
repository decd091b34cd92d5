// Scaling a window at run time with stored geometry near the ends of an
// int: worked out wide, each rectangle keeps the part an int can hold
// instead of wrapping or overflowing.
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include <letrix/controls/image.h>
#include <letrix/forms/form.h>
#include <letrix/forms/screen_metrics.h>

namespace {

// Checks how a form scales its stored geometry in Loaded, with values so near the ends of an int
// that the result cannot fit. ScaledScreen sets a screen whose "0" is 14 pixels high, Store gives
// the form the 13 it was designed with, and Loaded then scales by 14/13. Metrics, stored sizes and
// bounds must all be in place before Loaded runs.
struct Rect {
  int left, top, width, height;
};

struct ScaledChildCase {
  const char* what;
  Rect stored, scaled;  // scaled by 14/13
};

void PrintTo(const ScaledChildCase& c, std::ostream* os) { *os << c.what; }

class ScaledScreen : public testing::Test {
 protected:
  void SetUp() override {
    // The factor comes from the text heights: the pixels per inch, 192 against 96, would give 2
    // and turn 10 into 20 instead of 11.
    SetScreenMetrics({192, [](const TFont&) { return 14; }});
  }
  // The metrics belong to no form, so without this the 14-pixel text would last into later tests.
  void TearDown() override { SetScreenMetrics({}); }

  // Stored for a 96-pixel screen where "0" was 13 pixels high.
  static void Store(TForm& form) {
    form.SetPixelsPerInch(96);
    form.SetTextHeight(13);
  }
};

class ScaledChild : public ScaledScreen, public testing::WithParamInterface<ScaledChildCase> {};

TEST_P(ScaledChild, KeepsThePartOfItsRectangleThatAnIntHolds) {
  const ScaledChildCase& c = GetParam();
  TForm form(nullptr);
  Store(form);
  auto* picture = new TImage(&form);
  picture->SetParent(&form);
  picture->SetBounds(c.stored.left, c.stored.top, c.stored.width, c.stored.height);
  form.Loaded();
  EXPECT_EQ((std::array{picture->Left(), picture->Top(), picture->Width(), picture->Height()}),
            (std::array{c.scaled.left, c.scaled.top, c.scaled.width, c.scaled.height}));
}

// AtTheFarEdge starts past INT_MAX once scaled, so it stops there with no width left.
// TallerThanAnInt runs from below INT_MIN to 158828543, which is still more than INT_MAX rows.
INSTANTIATE_TEST_SUITE_P(
    Extremes, ScaledChild,
    testing::Values(ScaledChildCase{"Ordinary", {10, 20, 30, 40}, {11, 22, 32, 43}},
                    ScaledChildCase{"WiderThanAnInt", {-1000000000, 0, 2000000000, 10}, {-1076923077, 0, INT_MAX, 11}},
                    ScaledChildCase{"AtTheFarEdge", {INT_MAX - 105, INT_MAX - 105, 105, 105}, {INT_MAX, INT_MAX, 0, 0}},
                    ScaledChildCase{
                        "AtTheNearEdge", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
                    ScaledChildCase{"TallerThanAnInt", {0, -2000000000, 5, INT_MAX}, {0, INT_MIN, 5, INT_MAX}}),
    [](const testing::TestParamInfo<ScaledChildCase>& c) { return c.param.what; });

TEST_F(ScaledScreen, AClientAreaScaledPastAnIntEndsAtTheLastPixelAnIntHolds) {
  for (const int left : {0, 100}) {
    TForm form(nullptr);
    Store(form);
    form.SetBounds(left, 0, 2000000000, 2000000000);
    form.Loaded();
    // The left edge stays 100 and is not scaled to 108, so the width is what remains from there to
    // INT_MAX.
    EXPECT_EQ(form.ClientWidth(), INT_MAX - left) << "left " << left;
    EXPECT_EQ(form.ClientHeight(), INT_MAX) << "left " << left;
  }
}

TEST_F(ScaledScreen, AFontHeightScaledPastAnIntIsTheLargestAnIntHolds) {
  TForm form(nullptr);
  Store(form);
  form.Font()->SetHeight(INT_MIN);
  form.Loaded();
  EXPECT_EQ(form.Font()->Height(), INT_MIN);
}

}  // namespace
