#pragma once
// Makes a value tree from components by the storing rules: each class's
// published properties in declared order, base classes first, only where
// stored; sub-objects as dotted names; owned components as children.
#include <string>
#include <vector>

#include <letrix/core/component.h>
#include <letrix/core/value_tree.h>
#include <letrix/streaming/codecs.h>

namespace stream {

// The properties the class's own storing rules write for component, in
// declared order, whatever was kept of what was read.
void WriteStoredProperties(const TComponent& component, std::vector<Property>& out);
// What is written for a component that keeps what was read: the kept ones
// merged with stored, the result of WriteStoredProperties.
void MergeKept(const KeptProperties& kept, const std::vector<Property>& stored, std::vector<Property>& out);
// Whether two values are the same, tag and all.
bool SameValue(const Value& a, const Value& b);

// rootClassName overrides the class written for the root (a designed window
// keeps the class name it was read with).
ObjectNode WriteComponents(const TComponent& root, const std::string& rootClassName = {});
// The same entries handed to sink one at a time, never held all at once.
void WriteComponents(const TComponent& root, const std::string& rootClassName, EntrySink& sink);
// One component of a window with the entries nested in it, as its owner's
// whole entry would hold them: a panel comes with its controls.
ObjectNode WriteNested(const TComponent& component);

}  // namespace stream
