#include "letrix_test_support.h"

#include <algorithm>

#include "design_host.h"

RenderSpy::RenderSpy(TLetrix& letrix) {
  TPicture* picture = letrix.Picture();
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
