/*
 * Finds the function that runs a verb: AnyVerb settles convert itself and passes other names to
 * ModuleVerb, whose table search ends in nullptr for an unknown one.
 */
#include <string_view>

#include "module_interface.h"
#include "verbs.h"

namespace design {

Verb ModuleVerb(const std::string& name) {
  static constexpr struct {
    std::string_view name;
    Verb verb;
  } kVerbs[] = {
      {"resave", Resave}, {"render", Render}, {"build", Build}, {"extract", Extract}, {"fonts", Fonts},
  };
  for (const auto& [verbName, verb] : kVerbs)
    if (verbName == name) return verb;
  return nullptr;
}

Verb AnyVerb(const std::string& name) { return name == "convert" ? Convert : ModuleVerb(name); }

}  // namespace design
