// A picture changed after the window was painted is painted anew: the
// screen image is made when a picture is first painted after each change.
#include <functional>
#include <memory>
#include <string>

#include "demo_fixture.h"

namespace {

using PictureChange = DemoWindowTest;

// Letrix2 is the last picture in stored order, so nothing covers it.
constexpr int kLeft = 28, kTop = 64;

std::unique_ptr<TBitmap> Pattern(int width, int height, int seed) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap->SetPixel(x, y, RGB(x * 9 + seed, y * 11, (x + y + seed) % 256));
  return bitmap;
}

// The first pixel of shot that is neither the bitmap's, inside it, nor
// under's, outside it; "" when there is none.
std::string FirstDifference(const QImage& shot, const TBitmap* bitmap, const QImage& under) {
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const int bx = x - kLeft, by = y - kTop;
      const bool inside = bitmap != nullptr && bx >= 0 && by >= 0 && bx < bitmap->Width() && by < bitmap->Height();
      const TColor c = inside ? bitmap->Pixel(bx, by) : 0;
      const QRgb want = inside ? qRgb(GetRValue(c), GetGValue(c), GetBValue(c)) : under.pixel(x, y);
      if ((shot.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF))
        return "at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  return "";
}

const std::unique_ptr<TBitmap> kFirst = Pattern(30, 20, 1);
const std::unique_ptr<TBitmap> kSecond = Pattern(12, 40, 77);

std::string RecordOf(const TBitmap* bitmap) {
  TPicture picture;
  picture.SetGraphic(bitmap);
  return picture.Data();
}

struct Change {
  const char* name;
  std::function<void(TPicture&)> apply;
  const TBitmap* shown;  // what the picture then holds, null for nothing
};

const Change kChanges[] = {
    {"ToASmallerBitmap", [](TPicture& p) { p.SetGraphic(kFirst.get()); }, kFirst.get()},
    {"TwiceBeforeAPaint",
     [](TPicture& p) {
       p.SetGraphic(kFirst.get());
       p.SetGraphic(kSecond.get());
     },
     kSecond.get()},
    {"ToNothing", [](TPicture& p) { p.SetGraphic(nullptr); }, nullptr},
    {"ThroughItsStoredRecord", [](TPicture& p) { p.SetData(RecordOf(kFirst.get())); }, kFirst.get()},
};

TEST_F(PictureChange, TheNextPaintShowsThePictureAsItIsNow) {
  ShowActive();
  Form1->Letrix2->SetVisible(false);
  const QImage under = Grab();
  for (const Change& c : kChanges) {
    Form1->Letrix2->SetVisible(true);
    Form1->Letrix2->Picture()->SetGraphic(kSecond.get());
    Grab();  // painted once as it was, so that a stale screen image would show
    c.apply(*Form1->Letrix2->Picture());
    EXPECT_EQ(FirstDifference(Grab(), c.shown, under), "") << c.name;
  }
}

}  // namespace
