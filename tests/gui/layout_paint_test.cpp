// The stored layout and the paint order: every picture at its stored place
// and size, drawn in stored order over the window's blue.
#include <optional>

#include "demo_fixture.h"
#include "demo_layout.h"

namespace {

using StoredLayout = DemoWindowTest;

TEST_F(StoredLayout, ChildrenStandInStoredOrderAtTheirStoredPlaces) {
  const auto& controls = Form1->Controls();
  ASSERT_EQ(controls.size(), kStoredPictures.size() + 1);  // the timer is no control
  for (size_t i = 0; i < kStoredPictures.size(); ++i) {
    const StoredChild& s = kStoredPictures[i];
    const TControl* c = controls[i];
    EXPECT_EQ(c->Name(), s.name);
    EXPECT_EQ(c->Left(), s.left) << s.name;
    EXPECT_EQ(c->Top(), s.top) << s.name;
    EXPECT_EQ(c->Width(), s.width) << s.name;
    EXPECT_EQ(c->Height(), s.height) << s.name;
  }
  const TListBox* list = Form1->ListBox1;
  EXPECT_EQ(controls.back(), list);
  EXPECT_EQ(list->Align(), TAlign::alBottom);
  EXPECT_FALSE(list->Visible());
  EXPECT_EQ((std::array{list->Left(), list->Top(), list->Width(), list->Height()}), (std::array{0, 276, 427, 121}));
  EXPECT_EQ(Form1->ClientWidth(), kClientWidth);
  EXPECT_EQ(Form1->ClientHeight(), kClientHeight);
}

// The topmost picture at (x, y) is the last in stored order that covers it.
std::optional<QRgb> ExpectedPixel(const TForm1& form, int x, int y) {
  const auto& controls = form.Controls();
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    const auto* picture = dynamic_cast<const TLetrix*>(*it);
    if (picture == nullptr || !picture->Visible()) continue;
    const TRect r = picture->BoundsRect();
    if (x < r.Left || x >= r.Right || y < r.Top || y >= r.Bottom) continue;
    const TBitmap* bitmap = picture->Picture()->Graphic();
    const int px = x - r.Left, py = y - r.Top;
    if (bitmap == nullptr || px >= bitmap->Width() || py >= bitmap->Height()) return std::nullopt;
    const TColor c = bitmap->Pixel(px, py);
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
  }
  return qRgb(0, 0, 255);
}

// Counts the pixels that differ and describes the first.
std::string CompareWithStoredPictures(const TForm1& form, const QImage& shot) {
  int wrong = 0;
  std::string first;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const std::optional<QRgb> expected = ExpectedPixel(form, x, y);
      const QRgb got = shot.pixel(x, y) & 0xFFFFFF;
      if (!expected || (*expected & 0xFFFFFF) == got) continue;
      if (wrong++ == 0)
        first = "at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(got) + " instead of " +
                std::to_string(*expected & 0xFFFFFF);
    }
  return wrong == 0 ? std::string() : std::to_string(wrong) + " pixels differ, first " + first;
}

TEST_F(StoredLayout, TheClientAreaShowsEachStoredPictureWhereNothingCoversIt) {
  ShowActive();
  // At its stored place, entering, across the whole width, leaving.
  for (const int bannerLeft : {-1027, 417, -300, -953}) {
    Form1->Letrix1->SetLeft(bannerLeft);
    const QImage shot = Grab();
    ASSERT_EQ(shot.size(), QSize(kClientWidth, kClientHeight));
    EXPECT_EQ(CompareWithStoredPictures(*Form1, shot), "") << "banner at " << bannerLeft;
  }
}

}  // namespace
