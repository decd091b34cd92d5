// TPicture's stored record: its layout, round trip, skipped classes and
// refused records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include <letrix/core/class_info.h>
#include <letrix/core/exceptions.h>
#include <letrix/graphics/canvas.h>
#include <letrix/graphics/picture.h>

namespace {

// Checks how TPicture holds a bitmap and turns it into a stored record and back. A record is a
// length byte and class name, a four-byte size with the low byte first, and a bitmap file of that
// size. SetGraphic and SetData change the picture and notify through OnChange, which
// PictureWithSpy counts; a skipped or refused record must leave both the picture and the count
// alone. The 3 × 2 bitmap made here, with red and blue in opposite corners, serves most of the
// tests.
std::unique_ptr<TBitmap> SmallBitmap() {
  auto b = std::make_unique<TBitmap>();
  b->SetSize(3, 2);
  b->SetPixel(0, 0, clRed);
  b->SetPixel(2, 1, clBlue);
  return b;
}

// The handler keeps a pointer to this object, so a copied or moved spy would still count in the
// old one; the tests use it where it was made.
struct PictureWithSpy {
  TPicture picture;
  int changes = 0;
  PictureWithSpy() {
    picture.OnChange = [this](TObject*) { ++changes; };
  }
};

TEST(PictureData, RecordIsClassNameSizeAndBitmapFile) {
  TPicture p;
  const auto b = SmallBitmap();
  p.SetGraphic(b.get());
  const std::string bmp = b->SaveToBmp();
  // The lengths are given because the literal holds zero bytes, at which a plain C string would
  // end. 0x4E is 78: 54 bytes of headers and two rows of 12.
  const std::string expected = std::string("\x07TBitmap", 8) + std::string("\x4E\0\0\0", 4) + bmp;
  ASSERT_EQ(bmp.size(), 0x4Eu);
  EXPECT_EQ(p.Data(), expected);
}

TEST(PictureData, RoundTripRestoresThePixelsAndNotifiesOnce) {
  TPicture source;
  const auto b = SmallBitmap();
  source.SetGraphic(b.get());
  PictureWithSpy target;
  target.picture.SetData(source.Data());
  EXPECT_EQ(target.changes, 1);
  ASSERT_NE(target.picture.Graphic(), nullptr);
  EXPECT_EQ(target.picture.Graphic()->Pixel(0, 0), clRed);
  EXPECT_EQ(target.picture.Graphic()->Pixel(2, 1), clBlue);
  EXPECT_EQ(target.picture.Data(), source.Data());
}

TEST(PictureData, UnknownGraphicClassIsSkipped) {
  PictureWithSpy p;
  const auto b = SmallBitmap();
  p.picture.SetGraphic(b.get());
  // A well-formed record of 18 bytes: the length 10, ten letters, the size 3 and three bytes of
  // data. Only its class is unknown.
  p.picture.SetData(std::string("\x0ATJPEGImage\x03\0\0\0abc", 18));
  EXPECT_EQ(p.changes, 1);  // only SetGraphic's
  EXPECT_EQ(p.picture.Graphic()->Pixel(0, 0), clRed);
}

TEST(PictureData, AMovedBitmapIsTakenWithoutItsCanvasAndNotifiesOnce) {
  PictureWithSpy p;
  TBitmap work;
  // Marks the source's canvas; the picture's own canvas must still have its white brush
  // afterwards.
  work.Canvas()->Brush().Color = clYellow;
  work.SetSize(3, 2);
  work.SetPixel(2, 1, clBlue);
  p.picture.SetGraphic(std::move(work));
  EXPECT_EQ(p.changes, 1);
  ASSERT_NE(p.picture.Graphic(), nullptr);
  EXPECT_EQ(p.picture.Graphic()->Width(), 3);
  EXPECT_EQ(p.picture.Graphic()->Pixel(2, 1), clBlue);
  EXPECT_EQ(p.picture.Graphic()->Canvas()->Brush().Color, clWhite);
  EXPECT_TRUE(work.Empty());  // left empty, as the overload promises
}

TEST(PictureData, GraphicIsACopy) {
  TPicture p;
  const auto b = SmallBitmap();
  p.SetGraphic(b.get());
  b->SetPixel(0, 0, clLime);
  EXPECT_EQ(p.Graphic()->Pixel(0, 0), clRed);
  p.SetGraphic(nullptr);
  EXPECT_TRUE(p.Empty());
}

TEST(PictureData, ASharedBitmapOutlivesItsReplacementAndComesBackUncopied) {
  PictureWithSpy p;
  // The temporary bitmap is gone after this line, so the picture must hold its own copy.
  p.picture.SetGraphic(SmallBitmap().get());
  const std::shared_ptr<const TBitmap> kept = p.picture.SharedGraphic();
  ASSERT_EQ(kept.get(), p.picture.Graphic());
  p.picture.SetGraphic(nullptr);
  EXPECT_EQ(kept->Pixel(0, 0), clRed) << "the holder keeps the former picture";
  // Given back as a shared pointer, the bitmap is used as it is, which the equal addresses below
  // prove.
  p.picture.SetGraphic(kept);
  EXPECT_EQ(p.picture.Graphic(), kept.get());
  // One for the first bitmap, one for nullptr and one for the return; asking for SharedGraphic
  // does not count.
  EXPECT_EQ(p.changes, 3);
  EXPECT_EQ(TPicture().SharedGraphic(), nullptr);
}

// The size is passed separately from the file so that the two can disagree.
std::string Record(const std::string& file, uint32_t declared) {
  std::string size;
  for (int i = 0; i < 4; ++i) size += static_cast<char>((declared >> (8 * i)) & 0xFF);
  return "\x07TBitmap" + size + file;
}

class BadRecord : public testing::TestWithParam<std::pair<const char*, std::string>> {};

TEST_P(BadRecord, ThrowsInvalidGraphicAndKeepsThePicture) {
  PictureWithSpy p;
  const auto b = SmallBitmap();
  p.picture.SetGraphic(b.get());
  EXPECT_THROW(p.picture.SetData(GetParam().second), EInvalidGraphic);
  // The one change is from SetGraphic; a refused record notifies nobody.
  EXPECT_EQ(p.changes, 1);
  EXPECT_EQ(p.picture.Graphic()->Pixel(2, 1), clBlue);
}

const std::string kGoodFile = SmallBitmap()->SaveToBmp();

// NameTruncated promises 7 letters and has 4, and SizeTruncated has two of the four size bytes.
// The next two records declare 78 bytes but carry 60 and 80. NotABitmapFile has the right length,
// so only its first letter is wrong.
INSTANTIATE_TEST_SUITE_P(Records, BadRecord,
                         testing::Values(std::make_pair("NameTruncated", std::string("\x07TBit")),
                                         std::make_pair("SizeTruncated", std::string("\x07TBitmap\x4E\0", 10)),
                                         std::make_pair("FileShorterThanDeclared",
                                                        Record(kGoodFile.substr(0, 60), 0x4E)),
                                         std::make_pair("FileLongerThanDeclared", Record(kGoodFile + "xx", 0x4E)),
                                         std::make_pair("NotABitmapFile", Record("XM" + kGoodFile.substr(2), 0x4E))),
                         [](const auto& testCase) { return std::string(testCase.param.first); });

TEST(PictureClass, DataIsStoredOnlyWhenThePictureHoldsABitmap) {
  const PropInfo* data = TPicture::StaticClass().FindProperty("Data");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->kind, PropKind::Binary);
  TPicture p;
  // An empty picture has nothing to write, so the property reports itself as not stored.
  EXPECT_FALSE(data->IsStored(p));
  const auto b = SmallBitmap();
  p.SetGraphic(b.get());
  EXPECT_TRUE(data->IsStored(p));
  TPicture copy;
  // Copies through the property's own get and set, the record being all that passes between the
  // two pictures.
  data->set(copy, data->get(p));
  EXPECT_EQ(copy.Graphic()->Pixel(0, 0), clRed);
}

}  // namespace
