#pragma once
// The floor for drawing a title: FreeType glyphs rasterised once, then per
// picture only a 24-bit buffer filled, the frame drawn and the glyph masks
// blitted. Nothing is looked up, measured or copied.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <vector>

#include "title_plan.h"

namespace bench {

class FreeTypeFloor {
 public:
  explicit FreeTypeFloor(std::vector<TitlePlan> plans);
  ~FreeTypeFloor();
  FreeTypeFloor(const FreeTypeFloor&) = delete;
  FreeTypeFloor& operator=(const FreeTypeFloor&) = delete;

  // Draws every picture into its own new buffer; returns the buffers' total
  // size so that the work cannot be optimised away.
  size_t DrawAll() const;

 private:
  struct Mask {
    int advance = 0, left = 0, top = 0, width = 0, rows = 0, pitch = 0;
    std::vector<uint8_t> bits;
  };
  struct Prepared {
    TitlePlan plan;
    int ascent = 0;
    std::vector<Mask> glyphs;  // one per character of the title
  };
  Prepared Prepare(const TitlePlan& plan) const;

  FT_Library FLibrary = nullptr;
  std::vector<Prepared> FPictures;
};

}  // namespace bench
