#include <letrix/streaming/component_reader.h>

#include <string_view>
#include <vector>

#include <letrix/core/exceptions.h>
#include <letrix/streaming/kept_reading.h>

namespace stream {
namespace {

std::string Where(const ReadOptions& options, const SourcePosition& where) {
  std::string prefix = options.sourceName.empty() ? std::string() : options.sourceName + ": ";
  if (where.line > 0 || where.offset > 0) prefix += where.Describe() + ": ";
  return prefix;
}

[[noreturn]] void PropertyError(const ReadOptions& options, const SourcePosition& where, const TComponent& c,
                                const std::string& property, const std::string& reason) {
  throw EReadError(Where(options, where) + "Erreur de lecture de " + c.Name() + "." + property + " : " + reason);
}

// The class a stored child names: first the classes of the root's published
// fields, then the registered ones.
const ClassInfo* FindChildClass(const TComponent& root, const std::string& name) {
  for (const ClassInfo* c = &root.ClassType(); c != nullptr; c = c->Parent())
    if (const ClassInfo* found = c->FindFieldClass(name)) return found;
  return ClassRegistry::Find(name);
}

void ApplyTo(TComponent& c, const Property& p, const ReadOptions& options, TComponent& root);

struct Target {
  TPersistent* object;
  const PropInfo* prop;
};
Target Resolve(TPersistent& start, std::string_view path);

class Reader {
 public:
  Reader(TComponent& root, const ReadOptions& options) : FRoot(root), FOptions(options) {}

  void Read(const ObjectNode& node) {
    ReadRootEntry(node);
    ReadChildren(node, FRoot, FRoot);
    Finish();
  }

  // The same, letting each child's entries go once read, so that the tree
  // is not held whole beside the components made from it.
  void Consume(ObjectNode& node) {
    FConsuming = true;
    ReadRootEntry(node);
    for (ObjectNode& child : node.children) {
      ReadChild(child, FRoot, FRoot);
      child = ObjectNode();
    }
    Finish();
  }

 private:
  void ReadRootEntry(const ObjectNode& node) {
    Begin(FRoot);
    KeepEntry(FRoot, node);
    ApplyAll(FRoot, node, {});
    // The root owns every component read, and at least its children follow.
    FRoot.ReserveComponents(node.children.size());
    FRead.reserve(node.children.size() + 1);
  }

  void Finish() {
    for (TComponent* c : FRead) c->Loaded();
  }

  void Begin(TComponent& c) {
    c.SetLoading(true);
    FRead.push_back(&c);
  }

  // className: as read, for a child; the root's is kept by its reader.
  void ApplyAll(TComponent& c, const ObjectNode& node, const std::string& className) {
    if (!FOptions.designing) {
      for (const Property& p : node.properties) ApplyTo(c, p, FOptions, FRoot);
      return;
    }
    FKept.Begin();
    for (const Property& p : node.properties) {
      const Target target = Resolve(c, p.name);
      if (target.prop == nullptr || target.prop->kind == PropKind::Object) {
        FKept.Unknown(p);
        continue;
      }
      try {
        ApplyTo(c, p, FOptions, FRoot);
      } catch (const EReadError&) {
        if (!NamesWhatTheClassDoesNotKnow(*target.prop, p.value)) throw;
        FKept.Unknown(p);
        continue;
      }
      if (target.object == &c) c.PropertyRead(*target.prop);
      FKept.Known(c, *target.object, *target.prop, p);
    }
    FKept.Finish(c, className);
  }

  // A component of a class not registered keeps its entry whole; from a
  // tree that is the reader's own, its values are taken, not copied.
  void KeepWhole(TComponent& c, const ObjectNode& node) {
    auto kept = std::make_unique<KeptProperties>();
    kept->className = node.className;
    kept->whole = true;
    kept->properties.reserve(node.properties.size());
    if (FConsuming) {
      for (Property& p : const_cast<ObjectNode&>(node).properties)
        kept->properties.push_back({std::move(p), KeptProperty::Kind::Unknown});
    } else {
      for (const Property& p : node.properties) kept->properties.push_back({p, KeptProperty::Kind::Unknown});
    }
    c.SetKept(std::move(kept));
  }

  void ReadChildren(const ObjectNode& node, TComponent& parent, TComponent& owner) {
    for (const ObjectNode& child : node.children) ReadChild(child, parent, owner);
  }

  // owner: the root, or the inline entry of an unknown class (a frame) the
  // component is read in, whose names are its own.
  void ReadChild(const ObjectNode& node, TComponent& parent, TComponent& owner) {
    const ClassInfo* cls = FindChildClass(FRoot, node.className);
    const bool known = cls != nullptr && cls->CanCreate();
    if (!known && !(FOptions.designing && FOptions.placeholder))
      throw EReadError(Where(FOptions, node.where) + EClassNotFound(node.className).Message());
    TComponent* c = known ? cls->Create(&owner) : FOptions.placeholder(&owner);
    Begin(*c);
    try {
      c->SetName(node.name);
    } catch (const Exception& e) {
      throw EReadError(Where(FOptions, node.where) + e.Message());
    }
    c->SetParentComponent(&parent);
    KeepEntry(*c, node);
    if (known) {
      AssignField(*c, node);
      ApplyAll(*c, node, node.className);
    } else {
      KeepWhole(*c, node);
    }
    ReadChildren(node, *c, !known && (node.flags & kInline) != 0 ? *c : owner);
  }

  static void KeepEntry(TComponent& c, const ObjectNode& node) {
    StreamEntry entry{static_cast<uint8_t>(node.flags & (kInherited | kInline)), Tag::Null, 0};
    if ((node.flags & kChildPos) != 0 && node.position && node.position->IsInteger()) {
      entry.flags |= kChildPos;
      entry.positionTag = node.position->tag;
      entry.position = node.position->integer;
    }
    c.SetEntry(entry);
  }

  void AssignField(TComponent& c, const ObjectNode& node) {
    const FieldInfo* field = FRoot.ClassType().FindField(c.Name());
    if (field == nullptr) return;
    if (!c.ClassType().InheritsFrom(field->fieldClass()))
      throw EReadError(Where(FOptions, node.where) + "the field " + field->name + " is not of class " + c.ClassName());
    field->assign(FRoot, &c);
  }

  TComponent& FRoot;
  const ReadOptions& FOptions;
  std::vector<TComponent*> FRead;
  KeptCollector FKept;
  bool FConsuming = false;  // the tree is the reader's to take from
};

// Walks "Font.Height" down through sub-object properties to the leaf.
Target Resolve(TPersistent& start, std::string_view path) {
  TPersistent* object = &start;
  for (;;) {
    const size_t dot = path.find('.');
    const PropInfo* prop = object->ClassType().FindProperty(path.substr(0, dot));
    if (dot == std::string_view::npos || prop == nullptr) return {object, prop};
    if (prop->kind != PropKind::Object) return {object, nullptr};
    object = prop->object(*object);
    path.remove_prefix(dot + 1);
  }
}

void BindEvent(EventHandler& slot, TComponent& root, const std::string& name) {
  const MethodInfo* method = root.ClassType().FindMethod(name);
  if (method == nullptr) throw EConvertError("no method " + name + " in " + root.ClassName());
  slot.call = method->Bind(root);
}

// The reason alone, as the property's writer or the event's binding gives it.
void SetTo(TComponent& c, const Property& p, const ReadOptions& options, TComponent& root) {
  const Target target = Resolve(c, p.name);
  if (target.prop == nullptr || target.prop->kind == PropKind::Object)
    throw EConvertError("no property " + p.name + " in " + c.ClassName());
  target.prop->set(*target.object, p.value);
  if (target.prop->kind == PropKind::Event && !options.designing && !p.value.bytes.empty()) {
    BindEvent(*target.prop->event(*target.object), root, p.value.bytes);
    c.EventBound(*target.prop);
  }
}

void ApplyTo(TComponent& c, const Property& p, const ReadOptions& options, TComponent& root) {
  try {
    SetTo(c, p, options, root);
  } catch (const EReadError&) {
    throw;
  } catch (const Exception& e) {
    PropertyError(options, p.where, c, p.name, e.Message());
  }
}

TComponent& RootOf(TComponent& component) {
  TComponent* owner = component.Owner();
  return owner != nullptr ? *owner : component;
}

}  // namespace

void ApplyProperty(TComponent& component, const Property& property, const ReadOptions& options) {
  ApplyTo(component, property, options, RootOf(component));
}

void AssignProperty(TComponent& component, const Property& property, const ReadOptions& options) {
  SetTo(component, property, options, RootOf(component));
}

namespace {
void BeginRoot(const ObjectNode& node, TComponent& root, const ReadOptions& options) {
  if (options.designing) root.SetDesigning(true);
  if (root.Name().empty()) root.SetName(node.name);
}

ReadResult NewRoot(const ObjectNode& node, const ClassInfo& unregisteredAs, const ReadOptions& options) {
  const ClassInfo* cls = ClassRegistry::Find(node.className);
  if (cls == nullptr) cls = &unregisteredAs;
  if (!cls->CanCreate()) throw EReadError(Where(options, node.where) + EClassNotFound(node.className).Message());
  return {std::unique_ptr<TComponent>(cls->Create(nullptr)), node.className};
}
}  // namespace

void ReadInto(const ObjectNode& node, TComponent& root, const ReadOptions& options) {
  BeginRoot(node, root, options);
  Reader(root, options).Read(node);
}

void ReadInto(ObjectNode&& node, TComponent& root, const ReadOptions& options) {
  BeginRoot(node, root, options);
  Reader(root, options).Consume(node);
}

ReadResult ReadRoot(const ObjectNode& node, const ClassInfo& unregisteredAs, const ReadOptions& options) {
  ReadResult result = NewRoot(node, unregisteredAs, options);
  ReadInto(node, *result.root, options);
  return result;
}

ReadResult ReadRoot(ObjectNode&& node, const ClassInfo& unregisteredAs, const ReadOptions& options) {
  ReadResult result = NewRoot(node, unregisteredAs, options);
  ReadInto(std::move(node), *result.root, options);
  return result;
}

}  // namespace stream
