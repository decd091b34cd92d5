#pragma once
// What the designing state keeps of a component's entry beyond what its
// class publishes, so that writing it again gives back what was read: the
// properties in the order and spelling read, the values of those the class
// does not know, and the class name as spelled.
#include <cstdint>
#include <string>
#include <vector>

#include <letrix/core/value_tree.h>

struct KeptProperty {
  enum class Kind : uint8_t {
    Unknown,  // kept with its value as read: the class does not publish it, or not with that value
    Known,    // only the name as read: its value is the component's own
  };
  stream::Property property;
  Kind kind = Kind::Unknown;
};

struct KeptProperties {
  std::string className;  // as read, when it differs from the class's own spelling; empty otherwise
  // The entry is kept whole: its class is unknown, so only the kept
  // properties are written, never the ones its stand-in publishes.
  bool whole = false;
  std::vector<KeptProperty> properties;

  // The kept value (kind Unknown) of that name, ignoring ASCII case, or null.
  stream::Property* Find(std::string_view name);
  const stream::Property* Find(std::string_view name) const;
};
