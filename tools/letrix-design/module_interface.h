#pragma once
// What the tool and its verbs module agree on. The verbs that make
// components or draw live in the module, which the tool loads only for
// them, so that convert maps none of the drawing libraries (FreeType,
// fontconfig, libpng) nor touches what they need at start-up.
#include <string_view>

#include <letrix/version.h>
#include "verbs.h"

namespace design {

inline constexpr const char* kVerbsModuleFile = "letrix-design-verbs.so";
// The verbs the module holds.
inline constexpr std::string_view kModuleVerbNames[] = {"resave", "render", "build", "extract", "fonts"};
// Program and module hand C++ objects to each other, so each takes only
// the other of its own build.
inline constexpr const char* kVerbsModuleBuild = "letrix-design " LETRIX_VERSION " " __VERSION__;

// The module's verb of a name, or nullptr.
Verb ModuleVerb(const std::string& name);

}  // namespace design

// The module's entry points, found by these names.
extern "C" {
const char* LetrixDesignModuleBuild();
design::Verb LetrixDesignModuleVerb(const char* name);
}
