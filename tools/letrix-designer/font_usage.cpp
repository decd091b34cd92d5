/*
 * Groups the faces that a component tree's pictures use, words warnings about them and answers
 * which faces are installed. FacesInUse builds the list; the two warning functions only read it,
 * so one list can serve both. The face questions go to the font library directly and need no
 * document.
 */
#include "font_usage.h"

#include <algorithm>
#include <filesystem>

#include <letrix/graphics/font.h>
#include <letrix/graphics/font_list.h>
#include <letrix/graphics/text_engine.h>
#include <letrix/designing/picture_faces.h>

namespace designer {

std::vector<FaceUse> FacesInUse(const TComponent& root) {
  std::vector<FaceUse> uses;
  for (design::PictureFace& picture : design::PictureFaces(root)) {
    auto use = std::find_if(uses.begin(), uses.end(), [&](const FaceUse& u) {
      // All three must match, so one face rendered with two files gives two entries.
      return u.face == picture.face && u.file == picture.file && u.error == picture.error;
    });
    // Inserting may move the vector's storage, so use is taken again from the insert's result.
    if (use == uses.end())
      use = uses.insert(uses.end(), FaceUse{picture.face, picture.file, picture.substitute, picture.error, {}, {}});
    use->pictures.push_back(std::move(picture.picture));
    // Pictures lacking "ab" and "bc" leave "abc" in a shared entry.
    for (const char c : picture.missing)
      if (use->missing.find(c) == AnsiString::npos) use->missing += c;
  }
  return uses;
}

std::string SubstituteWarning(const std::vector<FaceUse>& uses) {
  std::string faces;
  for (const FaceUse& use : uses) {
    if (!use.substitute && use.error.empty()) continue;
    faces += (faces.empty() ? "" : "; ") + Win1252ToUtf8(use.face) + " drawn with " +
             (use.error.empty() ? std::filesystem::path(use.file).filename().string() : "no face (" + use.error + ")");
  }
  return faces.empty() ? faces : "Not installed here: " + faces;
}

std::string MissingGlyphWarning(const std::vector<FaceUse>& uses) {
  std::string faces;
  for (const FaceUse& use : uses) {
    if (use.missing.empty()) continue;
    faces += (faces.empty() ? "" : "; ") + Win1252ToUtf8(use.face) + " has no glyph for";
    for (const char c : use.missing) faces += " '" + Win1252ToUtf8(AnsiString(1, c)) + "'";
  }
  return faces.empty() ? faces : "Drawn as an empty box: " + faces;
}

bool FaceInstalled(const AnsiString& face) {
  TFont font;
  font.SetName(face);
  try {
    return !text::FaceFileOf(font).Substitute;
  } catch (const std::exception&) {
    // A face for which no file can be found counts as not installed.
    return false;
  }
}

std::vector<AnsiString> InstalledFaces() {
  std::vector<AnsiString> faces = InstalledFontFamilies();
  std::sort(faces.begin(), faces.end());
  // unique only drops equal neighbours, so the sort has to come first.
  faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
  return faces;
}

}  // namespace designer
