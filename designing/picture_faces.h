#pragma once
// For each picture, the face it asks for and the font file this machine
// renders it with; a substitute is said, so that a picture drawn in another
// face than its own never passes unnoticed.
#include <ostream>
#include <string>
#include <vector>

#include <letrix/component/Letrix.h>
#include <letrix/core/component.h>

namespace design {

struct PictureFace {
  std::string picture;  // component name
  AnsiString face;      // as its font names it
  std::string file;     // empty when the face cannot be used
  bool substitute = false;
  std::string error;   // why the face cannot be used
  AnsiString missing;  // the Titre's characters the face has no glyph for
};

PictureFace PictureFaceOf(const TLetrix& letrix);
// Every picture component the root owns, in component order.
std::vector<PictureFace> PictureFaces(const TComponent& root);
// Those that rendering all renders: the ones with a Titre.
std::vector<PictureFace> RenderedPictureFaces(const TComponent& root);

// One warning line on err for each picture drawn with a substitute.
void WarnOfSubstitutes(const std::vector<PictureFace>& faces, std::ostream& err);
// One warning line on err for each picture whose face lacks characters of its Titre.
void WarnOfMissingGlyphs(const std::vector<PictureFace>& faces, std::ostream& err);

}  // namespace design
