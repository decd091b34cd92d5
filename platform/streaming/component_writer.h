#pragma once
// Makes a value tree from components by the storing rules: each class's
// published properties in declared order, base classes first, only where
// stored; sub-objects as dotted names; owned components as children.
#include <string>

#include "core/component.h"
#include "core/value_tree.h"
#include "streaming/codecs.h"

namespace stream {

// rootClassName overrides the class written for the root (a designed window
// keeps the class name it was read with).
ObjectNode WriteComponents(const TComponent& root, const std::string& rootClassName = {});
// The same entries handed to sink one at a time, never held all at once.
void WriteComponents(const TComponent& root, const std::string& rootClassName, EntrySink& sink);

}  // namespace stream
