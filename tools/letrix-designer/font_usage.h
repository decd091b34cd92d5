#pragma once
// Which faces the pictures of a window ask for, which pictures ask for
// each, and the font file this machine renders them with: the face itself
// or one configured to stand for it (a design font), or a substitute.
#include <string>
#include <vector>

#include <letrix/core/component.h>
#include <letrix/core/win1252.h>

namespace designer {

struct FaceUse {
  AnsiString face;                    // as the pictures' fonts name it
  std::string file;                   // the font file used here; empty when none can be
  bool substitute = false;            // fontconfig's fallback for a face it lacks
  std::string error;                  // why the face cannot be used here
  std::vector<std::string> pictures;  // component names, in component order
  AnsiString missing;                 // characters of their Titres the face has no glyph for, each once
};

// One entry per face and file, in the order of first use.
std::vector<FaceUse> FacesInUse(const TComponent& root);

// A line for the status bar naming each face drawn by a substitute, with
// the file it is drawn with, or not drawn at all; empty when every face is
// there.
std::string SubstituteWarning(const std::vector<FaceUse>& uses);
// A line naming each face that lacks glyphs its pictures' Titres need, and
// which; empty when none does.
std::string MissingGlyphWarning(const std::vector<FaceUse>& uses);

// Whether pictures asking for face are drawn with it or the design font
// standing for it, as the faces panel counts it: the font dialog says the
// same.
bool FaceInstalled(const AnsiString& face);
// The faces the pictures may ask for by name here, sorted, each once.
std::vector<AnsiString> InstalledFaces();

}  // namespace designer
