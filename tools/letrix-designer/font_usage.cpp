/*
 * Groups a document's pictures by the face they ask for and what became of it here, then words a
 * warning from the groups.
 */
#include "font_usage.h"

#include <algorithm>

#include "picture_faces.h"

namespace designer {

std::vector<FaceUse> FacesInUse(const TComponent& root) {
  std::vector<FaceUse> uses;
  for (design::PictureFace& picture : design::PictureFaces(root)) {
    auto use = std::find_if(uses.begin(), uses.end(), [&](const FaceUse& u) {
      return u.face == picture.face && u.file == picture.file && u.error == picture.error;
    });
    // Insert returns the new entry's position, which is needed because growing the vector
    // invalidates the old iterator. Pictures A and C in one face and B in another give two
    // entries, A with C first.
    if (use == uses.end())
      use = uses.insert(uses.end(), FaceUse{picture.face, picture.file, picture.substitute, picture.error, {}});
    use->pictures.push_back(std::move(picture.picture));
  }
  return uses;
}

// Counts a face as missing by the same test that reddens a row in the font panel.
std::string SubstituteWarning(const std::vector<FaceUse>& uses) {
  std::string faces;
  for (const FaceUse& use : uses)
    if (use.substitute || !use.error.empty()) faces += (faces.empty() ? "" : ", ") + Win1252ToUtf8(use.face);
  return faces.empty() ? faces : "Not installed here, rendering uses a substitute: " + faces;
}

}  // namespace designer
