#pragma once
// Observes renderings of a picture component through its picture's change
// notification, which every rendering raises once.
#include <vector>

#include "Letrix.h"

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

// A component in the designing state, owned by the test.
std::unique_ptr<TLetrix> DesignedLetrix();
