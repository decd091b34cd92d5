#pragma once
// The published properties of an object as the inspector lists them: in the
// class table's order, each sub-object (Font) followed by its own properties
// under dotted names (Font.Name).
#include <string>
#include <string_view>
#include <vector>

#include "core/property.h"

namespace designer {

struct PropertyRow {
  std::string name;  // dotted from the component: "Font.Height"
  const PropInfo* prop;
  TPersistent* object;  // the object that holds prop: the component or a sub-object
  int depth;            // 0 for the component's own properties
};

std::vector<PropertyRow> PropertyRows(TPersistent& object);

// Walks a dotted name down through sub-objects; prop is null when there is
// no such property.
struct PropertyTarget {
  TPersistent* object;
  const PropInfo* prop;
};
PropertyTarget ResolveProperty(TPersistent& start, std::string_view dotted);

}  // namespace designer
