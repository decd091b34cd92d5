#pragma once
// Observes renderings of a picture component through its picture's change
// notification, which every rendering raises once.
#include <vector>

#include <letrix/component/Letrix.h>
#include <letrix/graphics/bitmap.h>

struct Rendering {
  int width;
  int height;
  TColor topLeft;
  std::vector<TColor> colours;  // distinct colours of the picture, in scan order
};

class RenderSpy {
 public:
  explicit RenderSpy(TLetrix& letrix);
  const std::vector<Rendering>& Renderings() const { return FRenderings; }
  size_t Count() const { return FRenderings.size(); }

 private:
  std::vector<Rendering> FRenderings;
};

// Checks every pixel of the outer rows and columns against the frame rules
// for cadre, and that every other pixel is the background or the text colour.
// Returns the number of text pixels inside the frame.
int ExpectPictureRules(const TBitmap& picture, TCadreType cadre, TColor background, TColor text);

// A component in the designing state, owned by the test.
std::unique_ptr<TLetrix> DesignedLetrix();
