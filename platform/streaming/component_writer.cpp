#include <letrix/streaming/component_writer.h>

#include <bit>
#include <cstdint>
#include <unordered_map>

#include <letrix/core/ident.h>

namespace stream {
namespace {

// Appends the stored properties of object, sub-objects as "Prefix.Name".
void WriteProperties(TPersistent& object, const std::string& prefix, std::vector<Property>& out) {
  for (const PropInfo* prop : object.ClassType().Properties()) {
    if (prop->kind == PropKind::Object) {
      TPersistent* sub = prop->IsStored(object) ? prop->object(object) : nullptr;
      if (sub != nullptr) WriteProperties(*sub, prefix + prop->name + ".", out);
    } else if (prop->IsStored(object)) {
      out.push_back({prefix + prop->name, prop->get(object), {}});
    }
  }
}

}  // namespace

bool SameValue(const Value& a, const Value& b) {
  if (a.tag != b.tag || a.integer != b.integer || a.bytes != b.bytes || a.wide != b.wide || a.extended != b.extended ||
      std::bit_cast<uint64_t>(a.real) != std::bit_cast<uint64_t>(b.real) || a.set != b.set ||
      a.list.size() != b.list.size() || a.items.size() != b.items.size())
    return false;
  for (size_t i = 0; i < a.list.size(); ++i)
    if (!SameValue(a.list[i], b.list[i])) return false;
  for (size_t i = 0; i < a.items.size(); ++i) {
    const CollectionItem &x = a.items[i], &y = b.items[i];
    if (x.order.has_value() != y.order.has_value() || x.properties.size() != y.properties.size()) return false;
    if (x.order && !SameValue(Value::ListOf(*x.order), Value::ListOf(*y.order))) return false;
    for (size_t p = 0; p < x.properties.size(); ++p)
      if (x.properties[p].name != y.properties[p].name || !SameValue(x.properties[p].value, y.properties[p].value))
        return false;
  }
  return true;
}

// What was read, in the order and spelling read: the kept values of the
// properties the class does not know, the component's own values of those
// it does (dropped where the storing rules drop them; as read while they
// are as once read), and those stored but not read before the first read
// one that the class declares after them.
void MergeKept(const KeptProperties& kept, const std::vector<Property>& stored, std::vector<Property>& out) {
  std::vector<int> match(kept.properties.size(), -1);
  std::vector<bool> read(stored.size(), false);
  for (size_t k = 0; k < kept.properties.size(); ++k) {
    for (size_t i = 0; i < stored.size(); ++i)
      if (!read[i] && SameIdent(stored[i].name, kept.properties[k].property.name)) {
        match[k] = static_cast<int>(i);
        read[i] = true;
        break;
      }
  }
  size_t unread = 0;  // the next stored property that was not read, not yet written
  const auto writeUnreadBefore = [&](size_t end) {
    for (; unread < end; ++unread)
      if (!read[unread]) out.push_back(stored[unread]);
  };
  for (size_t k = 0; k < kept.properties.size(); ++k) {
    const KeptProperty& entry = kept.properties[k];
    if (match[k] >= 0) writeUnreadBefore(static_cast<size_t>(match[k]));
    if (entry.kind == KeptProperty::Kind::Unknown) {
      out.push_back(entry.property);
    } else if (match[k] >= 0) {
      const Value& now = stored[static_cast<size_t>(match[k])].value;
      const bool asRead = entry.kind == KeptProperty::Kind::KnownAsRead && SameValue(now, entry.written);
      out.push_back({entry.property.name, asRead ? entry.property.value : now, {}});
    }
  }
  writeUnreadBefore(stored.size());
}

void WriteStoredProperties(const TComponent& component, std::vector<Property>& out) {
  // The property tables read values through non-const sub-object getters;
  // writing changes nothing.
  WriteProperties(const_cast<TComponent&>(component), "", out);
}

namespace {
void WritePropertiesOf(const TComponent& component, std::vector<Property>& out) {
  const KeptProperties* kept = component.Kept();
  if (kept == nullptr) return WriteStoredProperties(component, out);
  std::vector<Property> stored;
  WriteStoredProperties(component, stored);
  MergeKept(*kept, stored, out);
}

std::string ClassNameOf(const TComponent& component) {
  const KeptProperties* kept = component.Kept();
  return kept != nullptr && !kept->className.empty() ? kept->className : component.ClassName();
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
  // A placeholder's values, pictures and lists among them, are lent to the
  // entry while it is handed over rather than copied; writing changes
  // nothing once they are back.
  KeptProperties* whole = component.Kept() != nullptr && component.Kept()->whole
                              ? const_cast<KeptProperties*>(component.Kept())
                              : nullptr;
  if (whole != nullptr) {
    for (KeptProperty& entry : whole->properties) node.properties.push_back(std::move(entry.property));
  } else {
    WritePropertiesOf(component, node.properties);
  }
  const auto giveBack = [&] {
    if (whole == nullptr) return;
    for (size_t i = 0; i < whole->properties.size(); ++i) whole->properties[i].property = std::move(node.properties[i]);
  };
  try {
    sink.Begin(node);
  } catch (...) {
    giveBack();
    throw;
  }
  giveBack();
  const auto nested = nesting.find(&component);
  if (nested != nesting.end()) {
    ObjectNode child;
    for (const TComponent* c : nested->second) WriteComponent(*c, ClassNameOf(*c), nesting, sink, child);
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
  WriteComponent(root, rootClassName.empty() ? ClassNameOf(root) : rootClassName, NestingOf(root), sink, node);
}

ObjectNode WriteComponents(const TComponent& root, const std::string& rootClassName) {
  TreeSink tree;
  WriteComponents(root, rootClassName, tree);
  return tree.Take();
}

ObjectNode WriteNested(const TComponent& component) {
  TreeSink tree;
  ObjectNode node;
  const TComponent* owner = component.Owner();
  WriteComponent(component, ClassNameOf(component), NestingOf(owner != nullptr ? *owner : component), tree, node);
  return tree.Take();
}

}  // namespace stream
