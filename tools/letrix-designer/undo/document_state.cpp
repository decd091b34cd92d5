/*
 * Reads a component tree into plain values that can be compared, packed and turned back into a
 * stream description. CaptureDocument and PackDocument put the root first and its components after
 * it in order, and ComponentAt counts the same way, so a place means the same component
 * throughout. Packing writes property values to binary and leaves the rest of a state as it is;
 * Unpack reverses that. DescriptionOf rebuilds the nesting from the parents' names, and the
 * HeldBytes functions estimate memory.
 */
#include "undo/document_state.h"

#include <bit>
#include <cstdint>

#include <letrix/graphics/picture.h>
#include <letrix/streaming/codecs.h>

namespace designer {
namespace {

// Flattens nested objects into one list under dotted names: Size inside Font becomes Font.Size.
// Pictures go to a list of their own, as the graphic they share.
void CaptureProperties(const TPersistent& object, const std::string& prefix, ComponentState& state) {
  for (const PropInfo* prop : object.ClassType().Properties()) {
    const std::string name = prefix + prop->name;
    if (prop->kind == PropKind::Object) {
      const TPersistent* sub = prop->view(object);
      if (const auto* picture = dynamic_cast<const TPicture*>(sub))
        state.pictures.push_back({name, picture->SharedGraphic()});
      else if (sub != nullptr) CaptureProperties(*sub, name + ".", state);
    } else if (prop->get && prop->set) {
      // Values that are not to be stored are captured too, with their flag; NodeOf later leaves
      // them out. A property without both a getter and a setter is skipped.
      state.properties.push_back({name, prop->get(object), prop->IsStored(object)});
    }
  }
}

}  // namespace

// The kept name comes first because descriptions are written with it; the object's own class would
// otherwise replace the one kept for it.
std::string StoredClassName(const TComponent& component) {
  const KeptProperties* kept = component.Kept();
  return kept != nullptr && !kept->className.empty() ? kept->className : component.ClassName();
}

ComponentState CaptureComponent(const TComponent& component, const TComponent& root) {
  const TComponent* parent = component.ParentComponent();
  // Only a parent that is itself one of the root's components is named. In other cases the name
  // stays empty, which DescriptionOf takes as directly under the root.
  const bool nested = parent != nullptr && parent != &root && parent != &component && parent->Owner() == &root;
  ComponentState state{&component,
                       StoredClassName(component),
                       component.Name(),
                       nested ? parent->Name() : std::string(),
                       component.Entry(),
                       {},
                       {},
                       nullptr,
                       {}};
  CaptureProperties(component, "", state);
  // A copy, so later changes to the component's kept properties do not reach the captured state.
  if (const KeptProperties* kept = component.Kept()) state.kept = std::make_shared<const KeptProperties>(*kept);
  // The root's components get states of their own from the callers; writing them here as well
  // would duplicate them.
  if (&component != &root && !component.Components().empty()) state.owned = stream::WriteComponents(component).children;
  return state;
}

// Compares only kept properties and owned components, not names, current values or pictures. Order
// counts: the same kept properties in another order are different.
bool SameKept(const ComponentState& a, const ComponentState& b) {
  if ((a.kept == nullptr) != (b.kept == nullptr) || a.owned.size() != b.owned.size()) return false;
  // States sharing one kept object need no comparison of its contents.
  if (a.kept != nullptr && a.kept != b.kept) {
    const KeptProperties &x = *a.kept, &y = *b.kept;
    if (x.className != y.className || x.whole != y.whole || x.properties.size() != y.properties.size()) return false;
    for (size_t i = 0; i < x.properties.size(); ++i)
      if (x.properties[i].kind != y.properties[i].kind ||
          x.properties[i].property.name != y.properties[i].property.name ||
          !SameValue(x.properties[i].property.value, y.properties[i].property.value))
        return false;
  }
  // Rare and small: the entries of an inline frame's own components.
  for (size_t i = 0; i < a.owned.size(); ++i)
    if (stream::WriteBinary(a.owned[i]) != stream::WriteBinary(b.owned[i])) return false;
  return true;
}

DocumentState CaptureDocument(const TComponent& root) {
  DocumentState states;
  states.reserve(root.Components().size() + 1);
  states.push_back(CaptureComponent(root, root));
  for (const TComponent* c : root.Components()) states.push_back(CaptureComponent(*c, root));
  return states;
}

PackedDocument PackDocument(const TComponent& root) {
  PackedDocument packed;
  packed.reserve(root.Components().size() + 1);
  const auto pack = [&](const TComponent& component) {
    ComponentState state = CaptureComponent(component, root);
    stream::ObjectNode node;
    node.className.push_back('T');  // any class: only the values are read back
    std::vector<bool> stored;
    stored.reserve(state.properties.size());
    for (PropertyValue& p : state.properties) {
      // The node has no room for this flag, so the flags are held beside it in property order and
      // Unpack pairs them by index.
      stored.push_back(p.stored);
      node.properties.emplace_back(std::move(p.name), std::move(p.value), stream::SourcePosition{});
    }
    state.properties.clear();
    // Clearing alone would keep the emptied vector's capacity in the packed head.
    state.properties.shrink_to_fit();
    packed.push_back({std::move(state), stream::WriteBinary(node), std::move(stored)});
  };
  pack(root);
  for (const TComponent* c : root.Components()) pack(*c);
  return packed;
}

// The head's property list is empty after packing, so the values read back are all it holds. There
// must be one stored flag for each of them.
ComponentState Unpack(const PackedState& packed) {
  ComponentState state = packed.head;
  stream::ObjectNode node = stream::ReadBinary(packed.values);
  state.properties.reserve(node.properties.size());
  for (size_t i = 0; i < node.properties.size(); ++i)
    state.properties.push_back(
        {std::move(node.properties[i].name), std::move(node.properties[i].value), packed.stored[i]});
  return state;
}

namespace {
stream::ObjectNode NodeOf(const ComponentState& state, const std::string& className) {
  stream::ObjectNode node;
  node.flags = state.entry.flags;
  if ((state.entry.flags & stream::kChildPos) != 0) {
    node.position = stream::Value::Integer(state.entry.position);
    // Puts the captured tag over the one Integer chose, so the position keeps its form.
    node.position->tag = state.entry.positionTag;
  }
  node.className = className;
  node.name = state.name;
  std::vector<stream::Property> stored;
  for (const PropertyValue& p : state.properties)
    if (p.stored) stored.emplace_back(p.name, p.value, stream::SourcePosition{});
  // Without kept properties the stored values go out alone. When the kept ones are marked whole
  // they are written instead and current values are ignored; otherwise MergeKept combines both.
  if (state.kept == nullptr) node.properties = std::move(stored);
  else if (state.kept->whole)
    for (const KeptProperty& k : state.kept->properties) node.properties.push_back(k.property);
  else stream::MergeKept(*state.kept, stored, node.properties);
  node.children = state.owned;
  return node;
}

// Nodes are moved out, so each place can be assembled only once. Nested components are added after
// the owned children that NodeOf already put in.
stream::ObjectNode Assembled(std::vector<stream::ObjectNode>& nodes, const std::vector<std::vector<size_t>>& nested,
                             size_t place) {
  stream::ObjectNode node = std::move(nodes[place]);
  for (size_t child : nested[place]) node.children.push_back(Assembled(nodes, nested, child));
  return node;
}
}  // namespace

stream::ObjectNode DescriptionOf(const DocumentState& state, const std::string& rootClassName) {
  std::vector<stream::ObjectNode> nodes;
  std::vector<std::vector<size_t>> nested(state.size());
  for (size_t i = 0; i < state.size(); ++i) {
    nodes.push_back(NodeOf(state[i], i == 0 ? rootClassName : state[i].className));
    if (i == 0) continue;
    // Stays 0, the root, when no parent is named or none matches. With a form at 0, a panel at 1
    // and a button in the panel at 2, nested[0] holds 1 and nested[1] holds 2.
    size_t parent = 0;
    for (size_t j = 1; j < state.size(); ++j)
      if (j != i && !state[i].nestedIn.empty() && state[j].name == state[i].nestedIn) parent = j;
    // Added in ascending place, which keeps siblings in component order.
    nested[parent].push_back(i);
  }
  return Assembled(nodes, nested, 0);
}

// Place 1 is the root's first component; a place past the end gives null.
TComponent* ComponentAt(TComponent& root, size_t place) {
  if (place == 0) return &root;
  return place <= root.Components().size() ? root.Components()[place - 1] : nullptr;
}

// Counts capacity and not size, since that is what is allocated. Values inside lists and items are
// added by recursion, each with its own object size.
size_t HeldBytes(const stream::Value& value) {
  size_t bytes = sizeof(stream::Value) + value.bytes.capacity() + value.wide.capacity() * sizeof(char16_t);
  for (const std::string& name : value.set) bytes += sizeof(std::string) + name.capacity();
  for (const stream::Value& v : value.list) bytes += HeldBytes(v);
  for (const stream::CollectionItem& item : value.items) {
    bytes += sizeof(item);
    if (item.order)
      for (const stream::Value& v : *item.order) bytes += HeldBytes(v);
    for (const stream::Property& p : item.properties) bytes += sizeof(p) + p.name.capacity() + HeldBytes(p.value);
  }
  return bytes;
}

size_t HeldBytes(const ComponentState& state) {
  size_t bytes = sizeof(state) + state.className.capacity() + state.name.capacity();
  for (const PropertyValue& p : state.properties) bytes += sizeof(p) + p.name.capacity() + HeldBytes(p.value);
  // Only the entry and its name count here, not the graphic; the overload for TBitmap sizes a
  // bitmap.
  for (const PictureValue& p : state.pictures) bytes += sizeof(p) + p.name.capacity();
  return bytes;
}

size_t HeldBytes(const TBitmap& bitmap) {
  // Three bytes a pixel, multiplied as size_t so that large sides do not overflow int: 1000 by
  // 1000 adds 3,000,000 bytes.
  return sizeof(TBitmap) + (bitmap.Empty() ? 0 : size_t(bitmap.Width()) * size_t(bitmap.Height()) * 3);
}

}  // namespace designer
