#pragma once
// Components inside others: a panel's controls go where the panel goes,
// when it is copied as when it is removed.
#include <vector>

#include <letrix/core/component.h>

namespace designer {

// Whether component stands inside outer, at any depth.
bool NestedIn(const TComponent& component, const TComponent& outer);

// components, then every component root owns that is nested in one of
// them, each once.
std::vector<TComponent*> WithNested(const TComponent& root, const std::vector<TComponent*>& components);

// components without those nested in another of them, which come with it.
std::vector<TComponent*> Outermost(const std::vector<TComponent*>& components);

}  // namespace designer
