/*
 * Works out which components go along with a chosen set by climbing parent links. One function
 * widens the set to all that is nested in it, another narrows it to the outermost ones, and both
 * rest on NestedIn.
 */
#include "nesting.h"

#include <algorithm>
#include <unordered_set>

namespace designer {

bool NestedIn(const TComponent& component, const TComponent& outer) {
  // The climb starts at the parent, so a component is not nested in itself.
  for (const TComponent* up = component.ParentComponent(); up != nullptr; up = up->ParentComponent())
    if (up == &outer) return true;
  return false;
}

std::vector<TComponent*> WithNested(const TComponent& root, const std::vector<TComponent*>& components) {
  std::vector<TComponent*> all;
  std::unordered_set<const TComponent*> taken;
  for (TComponent* c : components)
    if (taken.insert(c).second) all.push_back(c);
  for (TComponent* c : root.Components()) {
    if (taken.contains(c)) continue;
    // Testing against the given components is enough, since NestedIn sees any depth.
    const bool inside = std::any_of(components.begin(), components.end(),
                                    [&](const TComponent* outer) { return NestedIn(*c, *outer); });
    if (inside && taken.insert(c).second) all.push_back(c);
  }
  return all;
}

std::vector<TComponent*> Outermost(const std::vector<TComponent*>& components) {
  std::vector<TComponent*> outermost;
  // A panel and its button give just the panel, in whichever order they come.
  for (TComponent* c : components)
    if (std::none_of(components.begin(), components.end(),
                     [&](const TComponent* outer) { return outer != c && NestedIn(*c, *outer); }))
      outermost.push_back(c);
  return outermost;
}

}  // namespace designer
