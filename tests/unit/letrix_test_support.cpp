/*
 * Records what a TLetrix renders and checks the pixels of the result. A RenderSpy hooks the change
 * event of the component's picture and keeps the size and colours of each rendering from then on,
 * while ExpectPictureRules compares one bitmap with the frame colours that ColoursOf gives. The
 * installed handler points back to the spy and stays in place, so nothing may change the picture
 * once the spy is gone.
 */
#include "letrix_test_support.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <letrix/designing/design_host.h>

RenderSpy::RenderSpy(TLetrix& letrix) {
  TPicture* picture = letrix.Picture();
  // The handler found here is captured before the assignment replaces it, and is called after
  // recording, so whoever listened before still hears of each change. It may be empty, hence the
  // test before the call.
  picture->OnChange = [this, picture, inner = picture->OnChange](TObject* sender) {
    const TBitmap& b = *picture->Graphic();
    Rendering r{b.Width(), b.Height(), b.Pixel(0, 0), {}};
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        if (std::find(r.colours.begin(), r.colours.end(), b.Pixel(x, y)) == r.colours.end())
          r.colours.push_back(b.Pixel(x, y));
    FRenderings.push_back(r);
    if (inner) inner(sender);
  };
}

std::unique_ptr<TLetrix> DesignedLetrix() { return design::NewLetrix(); }

namespace {
struct FrameColours {
  TColor top, left, bottom, right;  // y = 0, x = 0, y = H-1 (x >= 1), x = W-1 (y >= 1)
  TColor corners[4];                // (0,0), (W-1,0), (0,H-1), (W-1,H-1)
};

// In the 3D styles the corners where light and dark sides meet, (W-1,0) and (0,H-1), take the
// colour of the top and left sides. Values without a case of their own leave the switch and get
// the background all round, as caNone does.
FrameColours ColoursOf(TCadreType cadre, TColor g) {
  constexpr TColor B = clBlack, W = clWhite;
  switch (cadre) {
    case TCadreType::caStandard: return {B, B, B, B, {B, B, B, B}};
    case TCadreType::ca3DRaised: return {W, W, B, B, {W, W, W, B}};
    case TCadreType::ca3DLowered: return {B, B, W, W, {B, B, B, W}};
    case TCadreType::caNone: break;
  }
  return {g, g, g, g, {g, g, g, g}};
}
}  // namespace

// Corners are checked apart from the sides, so the loops run from 1 to w - 2 and h - 2. The inner
// scan stops at the first wrong pixel, which keeps a bad picture to one message there but makes
// the returned count partial.
int ExpectPictureRules(const TBitmap& b, TCadreType cadre, TColor background, TColor text) {
  const FrameColours c = ColoursOf(cadre, background);
  const int w = b.Width(), h = b.Height();
  for (int x = 1; x < w - 1; ++x) {
    EXPECT_EQ(b.Pixel(x, 0), c.top) << "x=" << x;
    EXPECT_EQ(b.Pixel(x, h - 1), c.bottom) << "x=" << x;
  }
  for (int y = 1; y < h - 1; ++y) {
    EXPECT_EQ(b.Pixel(0, y), c.left) << "y=" << y;
    EXPECT_EQ(b.Pixel(w - 1, y), c.right) << "y=" << y;
  }
  EXPECT_EQ(b.Pixel(0, 0), c.corners[0]);
  EXPECT_EQ(b.Pixel(w - 1, 0), c.corners[1]);
  EXPECT_EQ(b.Pixel(0, h - 1), c.corners[2]);
  EXPECT_EQ(b.Pixel(w - 1, h - 1), c.corners[3]);
  int textPixels = 0;
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x) {
      const TColor p = b.Pixel(x, y);
      if (p != background && p != text) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << p;
        return textPixels;
      }
      textPixels += p == text;
    }
  return textPixels;
}
