#pragma once
// The published properties of an object as the inspector lists them: in the
// class table's order, each sub-object (Font) followed by its own properties
// under dotted names (Font.Name).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <letrix/core/component.h>
#include <letrix/core/property.h>

namespace designer {

struct PropertyRow {
  std::string name;  // dotted from the component: "Font.Height"
  const PropInfo* prop;
  TPersistent* object;  // the object that holds prop: the component or a sub-object
  int depth;            // 0 for the component's own properties
};

std::vector<PropertyRow> PropertyRows(TPersistent& object);
// The same with the properties that the object's own class declares first
// (a picture's Titre before the Left of every control), each sub-object
// still followed by its own.
std::vector<PropertyRow> OwnPropertiesFirst(TPersistent& object);

// The value a new object of the component's class has, by dotted name;
// nullopt when there is none to go back to (no writer).
std::optional<stream::Value> DefaultValue(const TComponent& component, const std::string& dotted);
// Whether the row's value is written to the description, or for a
// sub-object whether one of its values is.
bool RowStored(const PropertyRow& row);

// Walks a dotted name down through sub-objects; prop is null when there is
// no such property.
struct PropertyTarget {
  TPersistent* object;
  const PropInfo* prop;
};
PropertyTarget ResolveProperty(TPersistent& start, std::string_view dotted);

}  // namespace designer
