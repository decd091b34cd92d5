#include "streaming/component_writer.h"

#include <unordered_map>

namespace stream {
namespace {

// Appends the stored properties of object, sub-objects as "Prefix.Name".
void WriteProperties(TPersistent& object, const std::string& prefix, std::vector<Property>& out) {
  for (const PropInfo* prop : object.ClassType().Properties()) {
    if (prop->kind == PropKind::Object) {
      if (TPersistent* sub = prop->object(object)) WriteProperties(*sub, prefix + prop->name + ".", out);
    } else if (prop->IsStored(object)) {
      out.push_back({prefix + prop->name, prop->get(object), {}});
    }
  }
}

// Each component goes in the entry of the component it is nested in, in
// the order they were made, which is the order they were read. One nested
// in nothing that is written goes in its owner's entry.
using Nesting = std::unordered_map<const TComponent*, std::vector<const TComponent*>>;

void CollectOwned(const TComponent& owner, std::vector<const TComponent*>& all) {
  for (const TComponent* c : owner.Components()) {
    all.push_back(c);
    CollectOwned(*c, all);
  }
}

bool OwnedBy(const TComponent* c, const TComponent& root) {
  for (; c != nullptr; c = c->Owner())
    if (c == &root) return true;
  return false;
}

Nesting NestingOf(const TComponent& root) {
  std::vector<const TComponent*> all;
  CollectOwned(root, all);
  Nesting nesting;
  for (const TComponent* c : all) {
    const TComponent* parent = c->ParentComponent();
    nesting[parent != c && OwnedBy(parent, root) ? parent : c->Owner()].push_back(c);
  }
  return nesting;
}

void WriteEntry(const TComponent& component, ObjectNode& node) {
  const StreamEntry& entry = component.Entry();
  node.flags = entry.flags;
  if ((entry.flags & kChildPos) != 0) {
    node.position = Value::Integer(entry.position);
    node.position->tag = entry.positionTag;
  }
}

// Each entry is handed over and dropped before the next is made, so that
// only the entries being written are held, not the whole window. Siblings
// share one node, so its list of properties is allocated once for them all.
void WriteComponent(const TComponent& component, const std::string& className, const Nesting& nesting, EntrySink& sink,
                    ObjectNode& node) {
  node.flags = 0;
  node.position.reset();
  node.properties.clear();
  WriteEntry(component, node);
  node.className = className;
  node.name = component.Name();
  // The property tables read values through non-const sub-object getters;
  // writing changes nothing.
  WriteProperties(const_cast<TComponent&>(component), "", node.properties);
  sink.Begin(node);
  const auto nested = nesting.find(&component);
  if (nested != nesting.end()) {
    ObjectNode child;
    for (const TComponent* c : nested->second) WriteComponent(*c, c->ClassName(), nesting, sink, child);
  }
  sink.End();
}

// Gathers the entries back into a tree.
class TreeSink final : public EntrySink {
 public:
  void Begin(const ObjectNode& entry) override {
    ObjectNode& node = FOpen.empty() ? FRoot : FOpen.back()->children.emplace_back();
    node = entry;
    FOpen.push_back(&node);
  }
  void End() override { FOpen.pop_back(); }
  ObjectNode Take() { return std::move(FRoot); }

 private:
  ObjectNode FRoot;
  std::vector<ObjectNode*> FOpen;  // a child is added only to the last, so these stay valid
};

}  // namespace

void WriteComponents(const TComponent& root, const std::string& rootClassName, EntrySink& sink) {
  ObjectNode node;
  WriteComponent(root, rootClassName.empty() ? root.ClassName() : rootClassName, NestingOf(root), sink, node);
}

ObjectNode WriteComponents(const TComponent& root, const std::string& rootClassName) {
  TreeSink tree;
  WriteComponents(root, rootClassName, tree);
  return tree.Take();
}

}  // namespace stream
