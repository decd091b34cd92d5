#pragma once
// What the reader keeps, while designing, of a component's entry beyond its
// class table (core/kept_properties.h): only where the class's own writing
// would not give back what was read.
#include <cstdint>
#include <string>
#include <vector>

#include <letrix/core/component.h>
#include <letrix/core/value_tree.h>

namespace stream {

class KeptCollector {
 public:
  // Starts on a component's properties.
  void Begin();
  // A property its class does not publish, or not with that value.
  void Unknown(const Property& p);
  // A published one, once set: prop of object, the component or a sub-object.
  void Known(const TComponent& c, const TPersistent& object, const PropInfo& prop, const Property& p);
  // Gives the component what it keeps, if anything; className as read, or
  // empty for a root, whose class name its reader keeps.
  void Finish(TComponent& c, const std::string& className);

 private:
  std::vector<KeptProperty> FEntries;  // reused from one component to the next
  bool FAsWritten = true;
  uint64_t FLastRank = 0;
};

// A value the class refuses only for naming what its table does not hold
// (an identifier or a set member of a later version) is kept as read, as a
// property it does not know is.
bool NamesWhatTheClassDoesNotKnow(const PropInfo& prop, const Value& value);

}  // namespace stream
