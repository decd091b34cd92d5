/*
 * Records, while a component is read, whether writing it again would give the same properties with
 * the same values, spelling and order. Begin resets the state, Known and Unknown add entries in
 * reading order, and Finish hands the list to the component unless FAsWritten held throughout and
 * the class name matches.
 */
#include <letrix/streaming/kept_reading.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include <letrix/streaming/component_writer.h>

namespace stream {
namespace {

// Where a published property stands in the order the writer gives them,
// and whether a name read spells it as its class does: the two things that
// decide whether writing the component gives back what was read.
struct Placing {
  uint64_t rank = 0;
  bool spelledAsDeclared = true;
};

Placing PlacingOf(const TPersistent& start, std::string_view path) {
  Placing placing;
  const TPersistent* object = &start;
  for (int level = 0; object != nullptr; ++level) {
    const size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    const auto& props = object->ClassType().Properties();
    const PropInfo* prop = object->ClassType().FindProperty(name);
    size_t index = 0;
    while (index < props.size() && props[index] != prop) ++index;
    // Sixteen bits for a level, the outermost highest, so ranks compare like paths. Third
    // property, then its second: 3 << 48 | 2 << 32. Counting from 1 keeps the first property above
    // the starting FLastRank of 0.
    placing.rank |= uint64_t{index + 1} << (48 - 16 * std::min(level, 3));
    placing.spelledAsDeclared = placing.spelledAsDeclared && prop != nullptr && prop->name == name;
    if (dot == std::string_view::npos || prop == nullptr || prop->kind != PropKind::Object) break;
    object = prop->object(const_cast<TPersistent&>(*object));
    path.remove_prefix(dot + 1);
  }
  return placing;
}

}  // namespace

void KeptCollector::Begin() {
  FEntries.clear();
  FAsWritten = true;
  FLastRank = 0;
}

void KeptCollector::Unknown(const Property& p) {
  FEntries.push_back({p, KeptProperty::Kind::Unknown});
  FAsWritten = false;
}

void KeptCollector::Known(const TComponent& c, const TPersistent& object, const PropInfo& prop, const Property& p) {
  Value written = prop.get(object);
  // When the component gives the same value back, the entry holds just the name and place.
  if (SameValue(written, p.value)) {
    FEntries.push_back({Property(p.name, Value(), p.where), KeptProperty::Kind::Known});
  } else {
    FEntries.push_back({p, KeptProperty::Kind::KnownAsRead, std::move(written)});
    FAsWritten = false;
  }
  const Placing placing = PlacingOf(c, p.name);
  // The rank must strictly rise, so a property given twice clears the flag as one out of order
  // does.
  FAsWritten = FAsWritten && placing.spelledAsDeclared && placing.rank > FLastRank;
  FLastRank = placing.rank;
}

void KeptCollector::Finish(TComponent& c, const std::string& className) {
  const bool spelled = className.empty() || className == c.ClassName();
  if (FAsWritten && spelled) return;
  auto kept = std::make_unique<KeptProperties>();
  if (!spelled) kept->className = className;
  // Copied rather than moved, so FEntries keeps its room for the next component.
  kept->properties = FEntries;
  c.SetKept(std::move(kept));
}

bool NamesWhatTheClassDoesNotKnow(const PropInfo& prop, const Value& value) {
  switch (prop.kind) {
    case PropKind::Enum:
    case PropKind::Color: return value.tag == Tag::Ident;
    case PropKind::Set: return value.tag == Tag::Set;
    default: return false;
  }
}

}  // namespace stream
