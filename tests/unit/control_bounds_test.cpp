// Positions and sizes at the ends of int: a rectangle whose edge would not
// fit is refused with a message; laying out aligned children never wraps.
#include <gtest/gtest.h>

#include <climits>

#include <letrix/controls/control.h>
#include <letrix/core/exceptions.h>
#include <letrix/designing/design_host.h>

namespace {

// A rectangle to set, and whether both left + width and top + height fit in an int.
struct BoundsCase {
  int left, top, width, height;
  bool accepted;
};

void PrintTo(const BoundsCase& b, std::ostream* os) {
  *os << b.left << "," << b.top << " " << b.width << "x" << b.height;
}

class ControlBounds : public testing::TestWithParam<BoundsCase> {};

TEST_P(ControlBounds, FitOrAreRefusedLeavingTheOldOnes) {
  const BoundsCase& b = GetParam();
  TWinControl parent(nullptr);
  TControl control(nullptr);
  control.SetName("Letrix1");
  control.SetParent(&parent);
  // A known rectangle to fall back on: its right edge is 1 + 3 = 4 and its bottom 2 + 4 = 6, which
  // a refused change must leave as they are.
  control.SetBounds(1, 2, 3, 4);
  if (!b.accepted) {
    try {
      control.SetBounds(b.left, b.top, b.width, b.height);
      FAIL() << "accepted";
    } catch (const EComponentError& e) {
      EXPECT_NE(e.Message().find("Letrix1"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(control.BoundsRect().Right, 4);
    EXPECT_EQ(control.BoundsRect().Bottom, 6);
    return;
  }
  control.SetBounds(b.left, b.top, b.width, b.height);
  const TRect r = control.BoundsRect();
  // Widened before adding, as an int sum that overflowed would be undefined in the test itself.
  EXPECT_EQ(int64_t{r.Right}, int64_t{b.left} + b.width);
  EXPECT_EQ(int64_t{r.Bottom}, int64_t{b.top} + b.height);
}

// The sum decides, not the size of the numbers: INT_MIN + INT_MAX is -1 and fits, while -1 +
// INT_MIN falls one below the range. Negative sizes are not refused as such: 0 + INT_MIN fits.
INSTANTIATE_TEST_SUITE_P(Extremes, ControlBounds,
                         testing::Values(BoundsCase{0, INT_MAX, 0, 0, true}, BoundsCase{0, INT_MAX, 0, 33, false},
                                         BoundsCase{INT_MAX, 0, 1, 0, false}, BoundsCase{INT_MIN, 0, -1, 0, false},
                                         BoundsCase{0, INT_MIN, 0, -1, false},
                                         BoundsCase{INT_MIN, INT_MIN, INT_MAX, INT_MAX, true},
                                         BoundsCase{-1, 0, INT_MIN, 0, false}, BoundsCase{0, 0, INT_MIN, 0, true}),
                         [](const testing::TestParamInfo<BoundsCase>& c) {
                           // The index keeps the names apart, as in Fits0 and Refused1.
                           return (c.param.accepted ? "Fits" : "Refused") + std::to_string(c.index);
                         });

TEST(ControlBounds, AReadValueThatCannotFitNamesTheProperty) {
  try {
    // The value is itself a valid int; it is the bottom edge, with the picture's height added,
    // that does not fit.
    design::OpenDocument("object Form1: TForm1\n  object Letrix1: TLetrix\n    Top = 2147483647\n  end\nend\n",
                         "big.txt");
    FAIL() << "accepted";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find("big.txt"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("Letrix1.Top"), std::string::npos) << e.Message();
  }
}

TEST(ControlBounds, AlignedChildrenOfExtremeSizesAreClampedNotWrapped) {
  TWinControl parent(nullptr);
  parent.SetBounds(0, 0, 100, 100);
  TControl top(nullptr), bottom(nullptr), client(nullptr);
  for (TControl* c : {&top, &bottom, &client}) {
    c->SetBounds(0, 0, INT_MAX, INT_MAX);
    c->SetParent(&parent);
  }
  top.SetAlign(TAlign::alTop);
  bottom.SetAlign(TAlign::alBottom);
  client.SetAlign(TAlign::alClient);
  for (const TControl* c : {&top, &bottom, &client}) {
    // The differences are taken in 64 bits, so a wrapped edge shows as a mismatch with the size.
    const TRect r = c->BoundsRect();
    EXPECT_LE(int64_t{r.Left}, int64_t{r.Right});
    EXPECT_EQ(int64_t{r.Right} - r.Left, c->Width());
    EXPECT_EQ(int64_t{r.Bottom} - r.Top, c->Height());
  }
  EXPECT_EQ(top.Top(), 0);
  EXPECT_EQ(top.Width(), 100);
  // The lower edge stays at the parent's 100 and the height is kept, so the top lies far above
  // zero but still fits.
  EXPECT_EQ(bottom.Top(), 100 - INT_MAX);
}

}  // namespace
