/*
 * Captures a document as plain values that can be compared, measured and turned back into a
 * description. CaptureDocument reads the property tables of the root and then of its components in
 * order; PackDocument does the same but turns each component's values into binary bytes, which
 * Unpack reads back. Places agree between states, packed documents and ComponentAt: 0 is the root
 * and n the component at index n - 1. Bitmaps are shared with the pictures that show them, so
 * their memory is counted apart from the component's.
 */
#include "document_state.h"

#include <bit>
#include <cstdint>

#include "graphics/picture.h"
#include "streaming/codecs.h"

namespace designer {
namespace {

// Descends into sub-objects and joins the names with dots, so Height inside Font is recorded as
// Font.Height. A picture ends the descent, its shared bitmap going to the state's pictures. Null
// sub-objects are skipped, and so are plain properties lacking a getter or a setter.
void CaptureProperties(TPersistent& object, const std::string& prefix, ComponentState& state) {
  for (const PropInfo* prop : object.ClassType().Properties()) {
    const std::string name = prefix + prop->name;
    if (prop->kind == PropKind::Object) {
      TPersistent* sub = prop->object(object);
      if (const auto* picture = dynamic_cast<const TPicture*>(sub))
        state.pictures.push_back({name, picture->SharedGraphic()});
      else if (sub != nullptr) CaptureProperties(*sub, name + ".", state);
    } else if (prop->get && prop->set) {
      state.properties.push_back({name, prop->get(object), prop->IsStored(object)});
    }
  }
}

bool SameItems(const std::vector<stream::CollectionItem>& a, const std::vector<stream::CollectionItem>& b);

bool SameList(const std::vector<stream::Value>& a, const std::vector<stream::Value>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!SameValue(a[i], b[i])) return false;
  return true;
}

bool SameItems(const std::vector<stream::CollectionItem>& a, const std::vector<stream::CollectionItem>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // An item without an order differs from one whose order is an empty list.
    if (a[i].order.has_value() != b[i].order.has_value()) return false;
    if (a[i].order && !SameList(*a[i].order, *b[i].order)) return false;
    if (a[i].properties.size() != b[i].properties.size()) return false;
    for (size_t p = 0; p < a[i].properties.size(); ++p)
      if (a[i].properties[p].name != b[i].properties[p].name ||
          !SameValue(a[i].properties[p].value, b[i].properties[p].value))
        return false;
  }
  return true;
}

}  // namespace

ComponentState CaptureComponent(const TComponent& component, const TComponent& root) {
  const TComponent* parent = component.ParentComponent();
  // Nested means inside a component the root itself owns. With the root or an outsider as parent
  // the name stays empty, and DescriptionOf then puts the component straight under the root.
  const bool nested = parent != nullptr && parent != &root && parent != &component && parent->Owner() == &root;
  ComponentState state{&component,
                       component.ClassName(),
                       component.Name(),
                       nested ? parent->Name() : std::string(),
                       component.Entry(),
                       {},
                       {}};
  // The property tables read through non-const sub-object getters; reading changes nothing.
  CaptureProperties(const_cast<TComponent&>(component), "", state);
  return state;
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
  // Each component is packed before the next is captured, so the unpacked values of only one are
  // held at a time.
  const auto pack = [&](const TComponent& component) {
    ComponentState state = CaptureComponent(component, root);
    stream::ObjectNode node;
    node.className.push_back('T');  // any class: only the values are read back
    std::vector<bool> stored;
    stored.reserve(state.properties.size());
    for (PropertyValue& p : state.properties) {
      // The node has no place for the stored flag, so the flags go in a vector of their own, in
      // the order of the properties.
      stored.push_back(p.stored);
      node.properties.emplace_back(std::move(p.name), std::move(p.value), stream::SourcePosition{});
    }
    state.properties.clear();
    state.properties.shrink_to_fit();
    packed.push_back({std::move(state), stream::WriteBinary(node), std::move(stored)});
  };
  pack(root);
  for (const TComponent* c : root.Components()) pack(*c);
  return packed;
}

ComponentState Unpack(const PackedState& packed) {
  ComponentState state = packed.head;
  stream::ObjectNode node = stream::ReadBinary(packed.values);
  state.properties.reserve(node.properties.size());
  // Flags and values are paired by index, so the stream must give the properties back in the order
  // PackDocument wrote them.
  for (size_t i = 0; i < node.properties.size(); ++i)
    state.properties.push_back(
        {std::move(node.properties[i].name), std::move(node.properties[i].value), packed.stored[i]});
  return state;
}

namespace {
stream::ObjectNode NodeOf(const ComponentState& state, const std::string& className) {
  stream::ObjectNode node;
  node.flags = state.entry.flags;
  // A position is given only when the flags announce one, and under its recorded tag in place of
  // the one Integer chose.
  if ((state.entry.flags & stream::kChildPos) != 0) {
    node.position = stream::Value::Integer(state.entry.position);
    node.position->tag = state.entry.positionTag;
  }
  node.className = className;
  node.name = state.name;
  for (const PropertyValue& p : state.properties)
    if (p.stored) node.properties.emplace_back(p.name, p.value, stream::SourcePosition{});
  return node;
}

// Moves the node out of the list, so a place can be assembled only once. That holds because
// DescriptionOf enters each component under a single parent.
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
    // Parents are found by name, with the root as the fallback. With the root at 0, Panel at 1 and
    // a button nested in Panel at 2, nested[1] becomes {2}. Siblings keep the document's order.
    size_t parent = 0;
    for (size_t j = 1; j < state.size(); ++j)
      if (j != i && !state[i].nestedIn.empty() && state[j].name == state[i].nestedIn) parent = j;
    nested[parent].push_back(i);
  }
  return Assembled(nodes, nested, 0);
}

TComponent* ComponentAt(TComponent& root, size_t place) {
  if (place == 0) return &root;
  // Places count from 1 after the root: with three components, 3 is the last and 4 gives null.
  return place <= root.Components().size() ? root.Components()[place - 1] : nullptr;
}

// Reals are compared by their bits, so 0.0 and -0.0 differ while a NaN matches the same NaN;
// comparing them as numbers would do the reverse.
bool SameValue(const stream::Value& a, const stream::Value& b) {
  return a.tag == b.tag && a.integer == b.integer && a.bytes == b.bytes && a.wide == b.wide &&
         a.extended == b.extended && std::bit_cast<uint64_t>(a.real) == std::bit_cast<uint64_t>(b.real) &&
         a.set == b.set && SameList(a.list, b.list) && SameItems(a.items, b.items);
}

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
  for (const PictureValue& p : state.pictures) bytes += sizeof(p) + p.name.capacity();
  return bytes;
}

size_t HeldBytes(const TBitmap& bitmap) {
  // Counts three bytes a pixel, so 100 by 50 adds 15000. Widening before multiplying keeps a large
  // bitmap from overflowing int.
  return sizeof(TBitmap) + (bitmap.Empty() ? 0 : size_t(bitmap.Width()) * size_t(bitmap.Height()) * 3);
}

}  // namespace designer
