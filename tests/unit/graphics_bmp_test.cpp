// Bitmap files: the exact layout we write, the variants we read, and the
// files we refuse without crashing or allocating for sizes they only claim.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <letrix/core/exceptions.h>
#include <letrix/graphics/bitmap.h>

namespace {

// Builds bitmap files byte by byte and compares them with what TBitmap writes, reads and refuses.
// LE and Bytes make the raw pieces, the header functions and File put them together, and PixelsOf
// flattens a decoded bitmap for comparison. Because the files are made without TBitmap, a mistake
// shared by its reader and writer still shows. The refusal cases start from a good file and spoil
// one thing, then check that the bitmap loaded into is unchanged.
std::string LE(uint64_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

// Takes ints so that values above 127 can stand in the braces, where a plain char list could
// reject them as narrowing.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// The 2 × 2 image every read case decodes to, top row first.
const std::vector<TColor> kExpected = {clRed, clLime, clBlue, clWhite};

// Goes row by row from the top, the order of kExpected. The size is lost: 5 × 3 and 3 × 5 both
// give 15 colours, so callers check the width separately where it matters.
std::vector<TColor> PixelsOf(const TBitmap& b) {
  std::vector<TColor> out;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) out.push_back(b.Pixel(x, y));
  return out;
}

// A file around the given header and pixel rows; the pixel offset follows
// the header and palette.
std::string File(const std::string& header, const std::string& palette, const std::string& rows) {
  // The 14 bytes are the file header; with a 40-byte header and no palette the pixels start at 54.
  const auto offset = static_cast<uint32_t>(14 + header.size() + palette.size());
  return "BM" + LE(offset + static_cast<uint32_t>(rows.size()), 4) + LE(0, 4) + LE(offset, 4) + header + palette + rows;
}

// A negative height, which means rows stored top first, keeps its two's complement bits through
// the cast. The image size is left at 0, so the files read in most cases do not state it.
std::string InfoHeader(int32_t width, int32_t height, int bpp, uint32_t colorsUsed = 0) {
  return LE(40, 4) + LE(static_cast<uint32_t>(width), 4) + LE(static_cast<uint32_t>(height), 4) + LE(1, 2) +
         LE(static_cast<uint32_t>(bpp), 2) + LE(0, 4) + LE(0, 4) + LE(0, 8) + LE(colorsUsed, 4) + LE(0, 4);
}

// The older 12-byte header: width and height have 16 bits each, there is no colour count, and
// palette entries take 3 bytes instead of 4.
std::string CoreHeader(int width, int height, int bpp) {
  return LE(12, 4) + LE(static_cast<uint32_t>(width), 2) + LE(static_cast<uint32_t>(height), 2) + LE(1, 2) +
         LE(static_cast<uint32_t>(bpp), 2);
}

// Blue, green, red; rows of 2 pixels padded to 8 bytes.
const std::string kBottomRow24 = Bytes({255, 0, 0, 255, 255, 255, 0, 0});
const std::string kTopRow24 = Bytes({0, 0, 255, 0, 255, 0, 0, 0});
// Red, lime, blue, white as palette entries (blue, green, red, reserved).
const std::string kPalette4 = Bytes({0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0});

TEST(BmpWrite, OddWidthImageHasExactHeaderAndZeroFiller) {
  TBitmap b;
  b.SetSize(3, 2);
  const TColor pixels[2][3] = {{RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)},
                               {RGB(10, 11, 12), RGB(13, 14, 15), RGB(16, 17, 18)}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) b.SetPixel(x, y, pixels[y][x]);

  // Three pixels take 9 bytes and are filled up to 12, so two rows make the image size 24 and the
  // whole file 54 + 24 = 78.
  const std::string expected = "BM" + LE(78, 4) + LE(0, 2) + LE(0, 2) + LE(54, 4) +  // file header
                               LE(40, 4) + LE(3, 4) + LE(2, 4) + LE(1, 2) + LE(24, 2) + LE(0, 4) + LE(24, 4) +
                               LE(0, 4) + LE(0, 4) + LE(0, 4) + LE(0, 4) +
                               Bytes({12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0}) +  // bottom row first
                               Bytes({3, 2, 1, 6, 5, 4, 9, 8, 7, 0, 0, 0});
  EXPECT_EQ(b.SaveToBmp(), expected);
}

TEST(BmpWrite, WhatIsWrittenReadsBack) {
  TBitmap b;
  b.SetSize(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) b.SetPixel(x, y, RGB(x * 50, y * 80, x + y));
  TBitmap copy;
  copy.LoadFromBmp(b.SaveToBmp());
  EXPECT_EQ(PixelsOf(copy), PixelsOf(b));
  // Compared on its own because the flat list of colours does not tell one shape from another.
  EXPECT_EQ(copy.Width(), 5);
}

// A colour for each pixel that no other pixel of a small image shares.
TColor PatternAt(int x, int y) { return RGB(x * 7 % 256, (y * 13 + x) % 256, (x * 3 + y * 5 + 1) % 256); }

// The 24-bit file of a width × 3 pattern, built byte by byte here.
std::string PatternFile(int width) {
  std::string rows;
  for (int y = 2; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const TColor c = PatternAt(x, y);
      rows += Bytes({static_cast<int>(GetBValue(c)), static_cast<int>(GetGValue(c)), static_cast<int>(GetRValue(c))});
    }
    // The outer % 4 turns a filler of 4 into none: width 9 gives 27 bytes and 1 of filler, width
    // 100 gives 300 bytes and 0.
    rows.append((4 - 3 * width % 4) % 4, '\0');
  }
  std::string header = InfoHeader(width, 3, 24);
  // Byte 20 of the header is where InfoHeader leaves the image size at 0; SaveToBmp writes the
  // real one, so an exact comparison needs it here.
  header.replace(20, 4, LE(rows.size(), 4));  // the image size, which the writer fills in
  return File(header, "", rows);
}

// Rows are converted in blocks of pixels with the rest one by one: widths
// around the block size and the demo's widest picture.
class BmpWidths : public testing::TestWithParam<int> {};

// Writing and reading are each checked against PatternFile, not against each other, so two errors
// that cancel out are still found.
TEST_P(BmpWidths, EveryPixelIsWrittenAndReadInItsPlace) {
  const int width = GetParam();
  TBitmap b;
  b.SetSize(width, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < width; ++x) b.SetPixel(x, y, PatternAt(x, y));
  EXPECT_EQ(b.SaveToBmp(), PatternFile(width));
  TBitmap read;
  read.LoadFromBmp(PatternFile(width));
  EXPECT_EQ(PixelsOf(read), PixelsOf(b));
}

// Together the widths need every possible filler: 12 needs none, 9 one byte, 10 two and 11 three.
INSTANTIATE_TEST_SUITE_P(Widths, BmpWidths, testing::Values(1, 9, 10, 11, 12, 21, 22, 33, 100, 959));

struct ReadCase {
  const char* name;
  std::string file;
};

class BmpRead : public testing::TestWithParam<ReadCase> {};

TEST_P(BmpRead, DecodesTheSameImage) {
  TBitmap b;
  b.LoadFromBmp(GetParam().file);
  // The size has to be right first, since a 4 × 1 image would flatten to the same number of
  // colours.
  ASSERT_EQ(b.Width(), 2);
  ASSERT_EQ(b.Height(), 2);
  EXPECT_EQ(PixelsOf(b), kExpected);
}

// The rows are stored bottom first except in TopDown24, whose height is -2. In Palette4 the high
// half of a byte is the left pixel, so 0x23 is blue then white. The fourth byte of each Bgrx32
// pixel, 9 here, must not affect the colour, and neither must filler that is not zero.
INSTANTIATE_TEST_SUITE_P(
    Variants, BmpRead,
    testing::Values(ReadCase{"BottomUp24", File(InfoHeader(2, 2, 24), "", kBottomRow24 + kTopRow24)},
                    ReadCase{"TopDown24", File(InfoHeader(2, -2, 24), "", kTopRow24 + kBottomRow24)},
                    ReadCase{"NonzeroFiller",
                             File(InfoHeader(2, 2, 24), "",
                                  Bytes({255, 0, 0, 255, 255, 255, 0xAB, 0xCD, 0, 0, 255, 0, 255, 0, 0xEF, 0x12}))},
                    ReadCase{"CoreHeader24", File(CoreHeader(2, 2, 24), "", kBottomRow24 + kTopRow24)},
                    ReadCase{"Bgrx32", File(InfoHeader(2, 2, 32), "",
                                            Bytes({255, 0, 0, 9, 255, 255, 255, 9, 0, 0, 255, 9, 0, 255, 0, 9}))},
                    ReadCase{"Palette8", File(InfoHeader(2, 2, 8, 4), kPalette4, Bytes({2, 3, 0, 0, 0, 1, 0, 0}))},
                    ReadCase{"Palette4",
                             File(InfoHeader(2, 2, 4, 4), kPalette4, Bytes({0x23, 0, 0, 0, 0x01, 0, 0, 0}))}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Two colours only, red and blue, in 3-byte entries after a 12-byte header.
TEST(BmpRead, OneBitPixelsIndexTheirPaletteMostSignificantBitFirst) {
  TBitmap b;
  // 0x40 has the bits 0 and 1 in front, so the bottom row is red, blue; 0x80 has 1 and 0, so the
  // top row is blue, red.
  b.LoadFromBmp(File(CoreHeader(2, 2, 1), Bytes({0, 0, 255, 255, 0, 0}), Bytes({0x40, 0, 0, 0, 0x80, 0, 0, 0})));
  EXPECT_EQ(PixelsOf(b), (std::vector<TColor>{clBlue, clRed, clRed, clBlue}));
}

struct BadCase {
  const char* name;
  std::string file;
};

class BmpReject : public testing::TestWithParam<BadCase> {};

TEST_P(BmpReject, ThrowsInvalidGraphicAndKeepsTheBitmap) {
  TBitmap b;
  // One red pixel differs in size and content from the 2 × 2 files, so a load that changed
  // anything before it failed would show.
  b.SetSize(1, 1);
  b.SetPixel(0, 0, clRed);
  try {
    b.LoadFromBmp(GetParam().file);
    FAIL() << "accepted";
  } catch (const EInvalidGraphic& e) {
    // rfind from position 0 tests for a prefix only, so the message may go on with details.
    EXPECT_EQ(e.Message().rfind("Image bitmap incorrecte", 0), 0u) << e.Message();
  }
  EXPECT_EQ(b.Width(), 1);
  EXPECT_EQ(b.Pixel(0, 0), clRed);
}

const std::string kRows24 = kBottomRow24 + kTopRow24;

// Works on its own copy of the file. The offsets used below count from the start of the file: 10
// is the pixel offset, 26 the planes and 30 the compression.
std::string WithByte(std::string file, size_t at, char value) {
  file[at] = value;
  return file;
}

// HeaderSize64 and HeaderSize108 are really as long as they claim, so only the kind of header is
// wrong. LargeClaimSmallFile asks for 2^28 pixels, which a bitmap may have, so it must be refused
// for its missing rows. RowsPastTheEnd needs 24 bytes of rows and has 16. PaletteTruncated ends
// right after its header, where an 8-bit image with a colour count of 0 needs 256 entries.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, BmpReject,
    testing::Values(
        BadCase{"Empty", ""}, BadCase{"NotBM", WithByte(File(InfoHeader(2, 2, 24), "", kRows24), 1, 'A')},
        BadCase{"HeaderSize64", File(LE(64, 4) + InfoHeader(2, 2, 24).substr(4) + std::string(24, '\0'), "", kRows24)},
        BadCase{"HeaderSize108",
                File(LE(108, 4) + InfoHeader(2, 2, 24).substr(4) + std::string(68, '\0'), "", kRows24)},
        BadCase{"TwoPlanes", WithByte(File(InfoHeader(2, 2, 24), "", kRows24), 26, 2)},
        BadCase{"SixteenBits", File(InfoHeader(2, 2, 16), "", kRows24)},
        BadCase{"Compressed", WithByte(File(InfoHeader(2, 2, 24), "", kRows24), 30, 1)},
        BadCase{"NegativeWidth", File(InfoHeader(-2, 2, 24), "", kRows24)},
        BadCase{"AbsurdSize", File(InfoHeader(100000, 100000, 24), "", kRows24)},
        BadCase{"LargeClaimSmallFile", File(InfoHeader(16384, 16384, 24), "", kRows24)},
        BadCase{"RowsPastTheEnd", File(InfoHeader(2, 3, 24), "", kRows24)},
        BadCase{"PixelOffsetPastTheEnd", WithByte(File(InfoHeader(2, 2, 24), "", kRows24), 11, 0x10)},
        BadCase{"PixelOffsetInHeader", WithByte(File(InfoHeader(2, 2, 24), "", kRows24), 10, 20)},
        BadCase{"TooManyColours", File(InfoHeader(2, 2, 1, 3), std::string(12, '\0'), std::string(8, '\0'))},
        BadCase{"IndexPastShortPalette",
                File(InfoHeader(2, 2, 8, 2), std::string(8, '\0'), Bytes({0, 5, 0, 0, 0, 0, 0, 0}))},
        BadCase{"PaletteTruncated", "BM" + LE(0, 8) + LE(54, 4) + InfoHeader(2, 2, 8)}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Cuts the 78-byte file at each length from 0 to 77, so the end falls once at every place in the
// headers, the palette and the rows.
TEST(BmpReject, EveryTruncationOfAGoodFileIsRefused) {
  const std::string file = File(InfoHeader(2, 2, 8, 4), kPalette4, Bytes({2, 3, 0, 0, 0, 1, 0, 0}));
  for (size_t length = 0; length < file.size(); ++length) {
    TBitmap b;
    EXPECT_THROW(b.LoadFromBmp(std::string_view(file).substr(0, length)), EInvalidGraphic) << length;
  }
}

}  // namespace
