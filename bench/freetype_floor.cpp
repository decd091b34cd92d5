/*
 * Draws titles in two stages. The constructor turns each plan's characters into one-bit FreeType
 * masks with their metrics; DrawAll then fills a buffer per picture, draws the frame lines and
 * sets the masks' pixels, without calling FreeType. The masks own their bits, so a face can be
 * closed once its title is prepared.
 */
#include "freetype_floor.h"

#include <algorithm>
#include <cstring>

#include <letrix/core/exceptions.h>
#include <letrix/core/win1252.h>

namespace bench {
namespace {

void Put(uint8_t* pixel, TColor rgb) {
  pixel[0] = static_cast<uint8_t>(GetRValue(rgb));
  pixel[1] = static_cast<uint8_t>(GetGValue(rgb));
  pixel[2] = static_cast<uint8_t>(GetBValue(rgb));
}

}  // namespace

FreeTypeFloor::FreeTypeFloor(std::vector<TitlePlan> plans) {
  if (FT_Init_FreeType(&FLibrary) != 0) throw Exception("FreeType does not start");
  for (const TitlePlan& plan : plans) FPictures.push_back(Prepare(plan));
}

FreeTypeFloor::~FreeTypeFloor() { FT_Done_FreeType(FLibrary); }

FreeTypeFloor::Prepared FreeTypeFloor::Prepare(const TitlePlan& plan) const {
  FT_Face face = nullptr;
  if (FT_New_Face(FLibrary, plan.faceFile.c_str(), plan.faceIndex, &face) != 0)
    throw Exception("FreeType cannot open " + plan.faceFile);
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(plan.emPixels));
  // Face metrics come in 64ths of a pixel, and the ascent is rounded up: 704 gives 11 pixels, 705
  // gives (705 + 63) >> 6 = 12.
  Prepared prepared{plan, static_cast<int>((face->size->metrics.ascender + 63) >> 6), {}};
  for (const char c : plan.titre) {
    // A glyph that fails would make the floor draw less than the others.
    if (FT_Load_Char(face, Win1252ToCodePoint(static_cast<unsigned char>(c)),
                     FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO | FT_LOAD_RENDER) != 0) {
      FT_Done_Face(face);
      throw Exception("FreeType cannot draw '" + std::string(1, c) + "' in " + plan.faceFile);
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // The next FT_Load_Char overwrites the slot, so the bits are copied here. The advance is
    // rounded to the nearest pixel: 400 gives 432 >> 6 = 6.
    prepared.glyphs.push_back(
        {static_cast<int>((slot->advance.x + 32) >> 6), slot->bitmap_left, slot->bitmap_top,
         static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch,
         std::vector<uint8_t>(bitmap.buffer, bitmap.buffer + bitmap.rows * static_cast<unsigned>(bitmap.pitch))});
  }
  FT_Done_Face(face);
  return prepared;
}

size_t FreeTypeFloor::DrawAll() const {
  size_t total = 0;
  for (const Prepared& p : FPictures) {
    const int w = p.plan.width, h = p.plan.height;
    const size_t rowBytes = 3 * static_cast<size_t>(w);
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(h));
    // One row is filled pixel by pixel, the others are copies of it.
    for (size_t i = 0; i < rowBytes; i += 3) Put(&pixels[i], p.plan.backRgb);
    for (size_t at = rowBytes; at < pixels.size(); at += rowBytes) std::memcpy(&pixels[at], pixels.data(), rowBytes);
    for (const FrameLine& line : FrameOf(p.plan))
      for (int y = line.top; y < line.bottom; ++y)
        for (int x = line.left; x < line.right; ++x) Put(&pixels[3 * (static_cast<size_t>(y) * w + x)], line.rgb);
    int pen = p.plan.decalHor;
    const int baseline = p.plan.decalVert + p.ascent;
    for (const Mask& m : p.glyphs) {
      const int left = pen + m.left, top = baseline - m.top;
      // Clips the mask to the picture's sides: with left = -3 it starts at mask column 3; with w =
      // 100 and left = 95 it stops before column 5.
      const int firstCol = std::max(0, -left), endCol = std::min(m.width, w - left);
      for (int row = std::max(0, -top); row < m.rows && top + row < h; ++row) {
        const uint8_t* bits = &m.bits[static_cast<size_t>(row * m.pitch)];
        uint8_t* out = &pixels[3 * (static_cast<size_t>(top + row) * w + left)];
        for (int col = firstCol; col < endCol; ++col) {
          if (bits[col / 8] == 0) {  // eight blank pixels at once
            // Goes to the byte's last column, and the loop's ++col then enters the next byte: from
            // 8, 8 | 7 is 15, so 16 follows.
            col |= 7;
            continue;
          }
          // The leftmost pixel is the highest bit: column 10 is bit 5 of byte 1.
          if ((bits[col / 8] >> (7 - col % 8)) & 1) Put(out + 3 * col, p.plan.textRgb);
        }
      }
      pen += m.advance;
    }
    total += pixels.size();
  }
  return total;
}

}  // namespace bench
