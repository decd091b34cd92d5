#pragma once
// Which faces the pictures of a window use, and whether this machine has
// each: the face name compared exactly with the installed family names, as
// the program's own check does.
#include <string>
#include <vector>

#include "core/component.h"
#include "core/win1252.h"

namespace designer {

struct FaceUse {
  AnsiString face;
  std::vector<std::string> pictures;  // component names, in component order
  bool installed = false;
};

// In the order of first use.
std::vector<FaceUse> FacesInUse(const TComponent& root, const std::vector<AnsiString>& installedFamilies);

}  // namespace designer
