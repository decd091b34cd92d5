#include "font_usage.h"

#include <algorithm>

#include "Letrix.h"

namespace designer {

std::vector<FaceUse> FacesInUse(const TComponent& root, const std::vector<AnsiString>& installedFamilies) {
  std::vector<FaceUse> uses;
  for (const TComponent* c : root.Components()) {
    const auto* letrix = dynamic_cast<const TLetrix*>(c);
    if (letrix == nullptr) continue;
    const AnsiString& face = letrix->Font()->Name();
    auto use = std::find_if(uses.begin(), uses.end(), [&](const FaceUse& u) { return u.face == face; });
    if (use == uses.end()) {
      const bool installed =
          std::find(installedFamilies.begin(), installedFamilies.end(), face) != installedFamilies.end();
      use = uses.insert(uses.end(), FaceUse{face, {}, installed});
    }
    use->pictures.push_back(c->Name());
  }
  return uses;
}

}  // namespace designer
