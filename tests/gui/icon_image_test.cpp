// The program's icon read by the platform's own bitmap reader: the same
// pixels and transparency as Qt's icon reader gives, for the demo's icon and
// for icons of other palette depths and widths; files it cannot read give no
// image.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QImage>

#include <cstdint>
#include <string>

#include <letrix/window/icon_image.h>

namespace {

// Writes small icon files in memory and compares what ReadIconImage makes of them with Qt's ICO
// reader, pixel by pixel. MakeIcon lays out the bitmap header, palette, colour rows and mask
// first, since the directory put before them needs their total size. All numbers go out lowest
// byte first, so 40 in four bytes is 28 00 00 00. The last test cuts or patches a good file and
// expects a null image.
void PutLe(std::string& out, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// Bytes in a row, padded to a multiple of four: 5 pixels at 1 bit take 4 bytes, 33 pixels at 8
// bits take 36.
size_t Stride(int width, int bpp) { return (static_cast<size_t>(width) * bpp + 31) / 32 * 4; }

// An icon of one image whose colour and mask follow from each pixel's place.
std::string MakeIcon(int width, int height, int bpp) {
  // Zero at 24 bits, where pixels hold their colour themselves and no palette is written.
  const int colours = bpp <= 8 ? 1 << bpp : 0;
  std::string image;
  PutLe(image, 40, 4);
  PutLe(image, static_cast<uint32_t>(width), 4);
  // The header's height counts the colour rows and the mask rows together.
  PutLe(image, static_cast<uint32_t>(2 * height), 4);
  PutLe(image, 1, 2);
  PutLe(image, static_cast<uint32_t>(bpp), 2);
  // The fields so far take 16 bytes; six zeros of 4 bytes fill the header to its 40. A zero count
  // of colours used stands for the full palette of the depth.
  for (int i = 0; i < 6; ++i) PutLe(image, 0, 4);
  // The mask keeps each entry's fourth byte zero when the sum runs past 24 bits, as it does near
  // entry 255.
  for (int i = 0; i < colours; ++i) PutLe(image, static_cast<uint32_t>(i * 0x10305 + 0x203040) & 0xFFFFFF, 4);
  // Rows are stored from the bottom up, in the mask below as well.
  for (int y = height - 1; y >= 0; --y) {
    std::string row(Stride(width, bpp), '\0');
    for (int x = 0; x < width; ++x) {
      const int value = (x * 7 + y * 3) % (colours > 0 ? colours : 256);
      if (bpp == 24) {
        row[3 * x] = static_cast<char>(value);
        row[3 * x + 1] = static_cast<char>(255 - value);
        row[3 * x + 2] = static_cast<char>(x * 16 + y);
      } else {
        const int perByte = 8 / bpp;
        // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0;
        // at 1 bit, x = 0 shifts by 7.
        row[x / perByte] = static_cast<char>(row[x / perByte] | value << (8 - bpp * (x % perByte + 1)));
      }
    }
    image += row;
  }
  // A set mask bit makes its pixel transparent; on row 0 those are x = 0, 5, 10 and so on.
  for (int y = height - 1; y >= 0; --y) {
    std::string row(Stride(width, 1), '\0');
    for (int x = 0; x < width; ++x)
      if ((x + 2 * y) % 5 == 0) row[x / 8] = static_cast<char>(row[x / 8] | 0x80 >> (x % 8));
    image += row;
  }
  std::string file;
  PutLe(file, 0, 2);
  PutLe(file, 1, 2);
  PutLe(file, 1, 2);
  file += static_cast<char>(width);
  file += static_cast<char>(height);
  // 256 does not fit in the byte, so the directory writes it as 0.
  file += static_cast<char>(colours == 256 ? 0 : colours);
  file += '\0';
  PutLe(file, 1, 2);
  PutLe(file, static_cast<uint32_t>(bpp), 2);
  PutLe(file, static_cast<uint32_t>(image.size()), 4);
  // The image starts after the 6-byte file header and one 16-byte directory entry.
  PutLe(file, 22, 4);
  return file + image;
}

// Premultiplying turns fully transparent pixels to zero, so a colour left beneath the mask cannot
// make two images differ.
QImage QtReads(const std::string& file) {
  return QImage::fromData(QByteArray(file.data(), static_cast<qsizetype>(file.size())), "ICO")
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A failed ASSERT leaves only this helper, at the first differing pixel; the calling test goes on.
void ExpectSamePixels(const QImage& ours, const QImage& qt) {
  ASSERT_FALSE(ours.isNull());
  ASSERT_EQ(ours.size(), qt.size());
  for (int y = 0; y < qt.height(); ++y)
    for (int x = 0; x < qt.width(); ++x)
      ASSERT_EQ(ours.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(x, y), qt.pixel(x, y))
          << "at " << x << ", " << y;
}

TEST(IconImage, TheDemosIconAsQtReadsIt) {
  QFile file(QStringLiteral(":/ICON/MAINICON"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const std::string icon(bytes.constData(), static_cast<size_t>(bytes.size()));
  const QImage ours = ReadIconImage(icon);
  ExpectSamePixels(ours, QtReads(icon));
  EXPECT_EQ(qAlpha(ours.pixel(0, 0)), 0);
  EXPECT_EQ(ours.pixel(4, 5), qRgb(255, 255, 0));
}

TEST(IconImage, OtherDepthsAndWidthsAsQtReadsThem) {
  const struct { int width, height, bpp; } cases[] = {{16, 16, 1}, {5, 3, 1}, {7, 4, 4}, {33, 2, 8}, {48, 48, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.bpp));
    const std::string icon = MakeIcon(c.width, c.height, c.bpp);
    ExpectSamePixels(ReadIconImage(icon), QtReads(icon));
  }
}

TEST(IconImage, AFileItCannotReadGivesNoImage) {
  const std::string good = MakeIcon(8, 8, 4);
  std::string wrongType = good, hugeEntry = good, manyColours = good;
  wrongType[2] = 2;                                // a cursor
  hugeEntry[14] = static_cast<char>(0x7F);         // the image's size past the file's end
  manyColours[22 + 35] = static_cast<char>(0x7F);  // a palette of 2^30 colours for 4 bits
  const struct {
    const char* what;
    std::string file;
  } cases[] = {{"empty", ""},
               {"cut in the directory", good.substr(0, 10)},
               {"cut in the pixels", good.substr(0, good.size() - 5)},
               {"a cursor", wrongType},
               {"an entry past the end", hugeEntry},
               {"more colours than 4 bits hold", manyColours},
               {"24 bits per pixel, left to Qt", MakeIcon(3, 5, 24)}};
  for (const auto& c : cases) EXPECT_TRUE(ReadIconImage(c.file).isNull()) << c.what;
}

}  // namespace
