// The application icon demo/MAINICON.ico, written byte by byte by
// demo/make_icon.py: one image of 32 x 32 pixels in 16 colours, which Qt
// reads with its transparent surround. Read where the program finds it.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <cstdint>
#include <vector>

namespace {

const char* const kIconPath = ":/ICON/MAINICON";

unsigned Le(const std::vector<unsigned char>& b, size_t at, int bytes) {
  unsigned v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(at + static_cast<size_t>(i));
  return v;
}

TEST(MainIcon, HoldsOneImageOf32By32At4BitsPerPixel) {
  QFile in(kIconPath);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << kIconPath;
  const QByteArray bytes = in.readAll();
  const std::vector<unsigned char> b(bytes.begin(), bytes.end());
  ASSERT_GE(b.size(), 22u) << kIconPath;
  EXPECT_EQ(Le(b, 2, 2), 1u);  // an icon, not a cursor
  ASSERT_EQ(Le(b, 4, 2), 1u);  // one image
  EXPECT_EQ(b[6], 32);
  EXPECT_EQ(b[7], 32);
  EXPECT_EQ(b[8], 16);  // colours in the palette
  EXPECT_EQ(Le(b, 12, 2), 4u);
  const size_t size = Le(b, 14, 4), offset = Le(b, 18, 4);
  ASSERT_EQ(offset + size, b.size());
  // The bitmap header: the height counts colour bitmap and mask together.
  EXPECT_EQ(Le(b, offset + 4, 4), 32u);
  EXPECT_EQ(Le(b, offset + 8, 4), 64u);
  EXPECT_EQ(Le(b, offset + 14, 2), 4u);
  // Header, 16 palette entries, 16 bytes a row of colour, 4 a row of mask.
  EXPECT_EQ(size, 40u + 16 * 4 + 32 * 16 + 32 * 4);
}

TEST(MainIcon, QtReadsItWithATransparentSurround) {
  const QImage image(kIconPath, "ICO");
  ASSERT_FALSE(image.isNull()) << kIconPath;
  EXPECT_EQ(image.size(), QSize(32, 32));
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
  EXPECT_EQ(image.pixel(1, 3), qRgb(255, 255, 255));  // the frame's raised edge
  EXPECT_EQ(image.pixel(4, 5), qRgb(255, 255, 0));    // the card
  EXPECT_EQ(image.pixel(14, 7), qRgb(0, 0, 128));     // the letter
}

}  // namespace
