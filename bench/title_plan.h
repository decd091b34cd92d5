#pragma once
// What one picture of the demo draws, taken from a rendered TLetrix, so that
// the other ways of drawing it make the same pixels' worth of work: the
// same size, face file, em size, colours, frame and margins.
#include <string>
#include <vector>

#include <letrix/component/Letrix.h>

namespace bench {

struct TitlePlan {
  std::string titre;  // Windows-1252
  std::string faceFile;
  int faceIndex = 0;
  int emPixels = 0;
  TColor textRgb = clBlack;
  TColor backRgb = clWhite;
  TCadreType cadre = TCadreType::caNone;
  int decalHor = 0, decalVert = 0;
  int width = 0, height = 0;  // of the rendered picture
};

// Renders each picture once to learn its size. Throws Exception naming a
// picture whose font has no face or no em size in pixels.
std::vector<TitlePlan> PlansOf(const std::vector<TLetrix*>& pictures);

// The frame as one-pixel lines, in drawing order, as RenderTitle draws it.
struct FrameLine {
  int left, top, right, bottom;  // right and bottom excluded
  TColor rgb;
};
std::vector<FrameLine> FrameOf(const TitlePlan& plan);

}  // namespace bench
