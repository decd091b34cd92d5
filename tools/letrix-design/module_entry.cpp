// The verbs module's entry points: the only names it gives the dynamic
// linker.
#include "module_interface.h"

extern "C" {

[[gnu::visibility("default")]] const char* LetrixDesignModuleBuild() { return design::kVerbsModuleBuild; }

[[gnu::visibility("default")]] design::Verb LetrixDesignModuleVerb(const char* name) {
  return design::ModuleVerb(name);
}
}
