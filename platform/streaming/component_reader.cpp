#include <letrix/streaming/component_reader.h>

#include <string_view>
#include <vector>

#include <letrix/core/exceptions.h>
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/kept_reading.h>

namespace stream {
namespace {

// A position with neither line nor offset is left out. A binary root is not lost by this: the
// signature puts it at offset 4 or later.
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
  // The walk starts at the root's own class, so its entry for a name wins over an ancestor's.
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

// Made one entry at a time, from a reader (ReadBinaryEntries,
// ReadTextEntries) or a tree: each component is made and its properties set
// as its entry arrives, so that what is read is never held whole beside the
// components made from it. The first entry is the root's.
class Reader final : public EntrySink {
 public:
  // root: the component to read into, or null for one made from the root's
  // class (unregisteredAs when that class is not registered).
  Reader(TComponent* root, const ClassInfo* unregisteredAs, const ReadOptions& options)
      : FRoot(root), FUnregisteredAs(unregisteredAs), FOptions(options) {}

  void Begin(const ObjectNode& entry) override { Enter(entry, nullptr); }
  void BeginTaking(ObjectNode& entry) override { Enter(entry, &entry); }
  void End() override { FOpen.pop_back(); }

  // Once the whole description is read: every component is told loading
  // has ended, in the order read.
  void Finish() {
    // Parents come before their children, the root first. If reading throws, no component gets
    // this call.
    for (TComponent* c : FRead) c->Loaded();
  }

  // Whether an error came from making the components rather than from
  // reading the stream: those already name where they were read.
  bool Failed() const { return FFailed; }

  // The root made, with its class as stored, to be written back unchanged.
  ReadResult Result() { return {std::move(FMade), std::move(FClassName)}; }

 private:
  // An entry being read, its children still to come.
  struct Open {
    TComponent* component;
    TComponent* owner;  // of its children
  };

  // taking: the entry, when its values are the reader's to take.
  void Enter(const ObjectNode& entry, ObjectNode* taking) {
    try {
      if (FOpen.empty()) {
        ReadRootEntry(entry);
        FOpen.push_back({FRoot, FRoot});
      } else {
        FOpen.push_back(ReadChild(entry, taking, *FOpen.back().component, *FOpen.back().owner));
      }
    } catch (...) {
      FFailed = true;
      throw;
    }
  }

  void ReadRootEntry(const ObjectNode& node) {
    if (FRoot == nullptr) {
      FMade = NewRoot(node);
      FRoot = FMade.get();
      FClassName = node.className;
    }
    if (FOptions.designing) FRoot->SetDesigning(true);
    if (FRoot->Name().empty()) FRoot->SetName(node.name);
    BeginLoading(*FRoot);
    KeepEntry(*FRoot, node);
    ApplyAll(*FRoot, node, {});
    // The root owns every component read, and at least its children follow
    // (known when read from a tree).
    FRoot->ReserveComponents(node.children.size());
    FRead.reserve(node.children.size() + 1);
  }

  std::unique_ptr<TComponent> NewRoot(const ObjectNode& node) const {
    const ClassInfo* cls = ClassRegistry::Find(node.className);
    if (cls == nullptr) cls = FUnregisteredAs;
    if (!cls->CanCreate()) throw EReadError(Where(FOptions, node.where) + EClassNotFound(node.className).Message());
    return std::unique_ptr<TComponent>(cls->Create(nullptr));
  }

  void BeginLoading(TComponent& c) {
    c.SetLoading(true);
    FRead.push_back(&c);
  }

  // className: as read, for a child; the root's is kept by its reader.
  void ApplyAll(TComponent& c, const ObjectNode& node, const std::string& className) {
    if (!FOptions.designing) {
      for (const Property& p : node.properties) ApplyTo(c, p, FOptions, *FRoot);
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
        ApplyTo(c, p, FOptions, *FRoot);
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

  // A component of a class not registered keeps its entry whole; from an
  // entry that is the reader's to take, its values are taken, not copied.
  static void KeepWhole(TComponent& c, const ObjectNode& node, ObjectNode* taking) {
    auto kept = std::make_unique<KeptProperties>();
    kept->className = node.className;
    kept->whole = true;
    kept->properties.reserve(node.properties.size());
    if (taking != nullptr) {
      for (Property& p : taking->properties) kept->properties.push_back({std::move(p), KeptProperty::Kind::Unknown});
    } else {
      for (const Property& p : node.properties) kept->properties.push_back({p, KeptProperty::Kind::Unknown});
    }
    c.SetKept(std::move(kept));
  }

  // owner: the root, or the inline entry of an unknown class (a frame) the
  // component is read in, whose names are its own.
  Open ReadChild(const ObjectNode& node, ObjectNode* taking, TComponent& parent, TComponent& owner) {
    const ClassInfo* cls = FindChildClass(*FRoot, node.className);
    const bool known = cls != nullptr && cls->CanCreate();
    if (!known && !(FOptions.designing && FOptions.placeholder))
      throw EReadError(Where(FOptions, node.where) + EClassNotFound(node.className).Message());
    TComponent* c = known ? cls->Create(&owner) : FOptions.placeholder(&owner);
    BeginLoading(*c);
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
      KeepWhole(*c, node, taking);
    }
    return {c, !known && (node.flags & kInline) != 0 ? c : &owner};
  }

  static void KeepEntry(TComponent& c, const ObjectNode& node) {
    // kChildPos is left out here and added back with an integer position, so the flag and the
    // position agree. The tag is kept too, as the same number can be stored in several widths.
    StreamEntry entry{static_cast<uint8_t>(node.flags & (kInherited | kInline)), Tag::Null, 0};
    if ((node.flags & kChildPos) != 0 && node.position && node.position->IsInteger()) {
      entry.flags |= kChildPos;
      entry.positionTag = node.position->tag;
      entry.position = node.position->integer;
    }
    c.SetEntry(entry);
  }

  void AssignField(TComponent& c, const ObjectNode& node) {
    const FieldInfo* field = FRoot->ClassType().FindField(c.Name());
    if (field == nullptr) return;
    if (!c.ClassType().InheritsFrom(field->fieldClass()))
      throw EReadError(Where(FOptions, node.where) + "the field " + field->name + " is not of class " + c.ClassName());
    field->assign(*FRoot, &c);
  }

  TComponent* FRoot;
  std::unique_ptr<TComponent> FMade;  // the root, when made here
  std::string FClassName;             // the made root's, as stored
  const ClassInfo* FUnregisteredAs;
  const ReadOptions& FOptions;
  std::vector<Open> FOpen;
  std::vector<TComponent*> FRead;
  KeptCollector FKept;
  bool FFailed = false;
};

// Walks "Font.Height" down through sub-object properties to the leaf.
Target Walk(TPersistent& start, std::string_view path) {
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

// The whole path in one lookup while each sub-object is of the class its
// property declares; name by name otherwise.
Target Resolve(TPersistent& start, std::string_view path) {
  const PropPath* known = start.ClassType().FindPath(path);
  if (known == nullptr) return Walk(start, path);
  TPersistent* object = &start;
  for (size_t i = 0; i + 1 < known->steps.size(); ++i) {
    const PropInfo& step = *known->steps[i];
    object = step.object(*object);
    if (&object->ClassType() != &step.objectClass()) return Walk(start, path);
  }
  return {object, known->steps.back()};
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
  // When designing, the stored value is set but no method is looked up, so the root's class need
  // not have it.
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
  // Matches the reader, which makes the root own what it creates; a component without an owner is
  // its own root.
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
// A tree that is the reader's own: each child is let go once read.
void SendTaking(ObjectNode& node, EntrySink& sink) {
  sink.BeginTaking(node);
  for (ObjectNode& child : node.children) {
    SendTaking(child, sink);
    child = ObjectNode();
  }
  sink.End();
}

// The components' errors name where they were read; the stream's are named
// here (a tree's were when it was read).
ReadResult Read(const EntrySource& entries, TComponent* root, const ClassInfo* unregisteredAs,
                const ReadOptions& options) {
  Reader reader(root, unregisteredAs, options);
  try {
    entries(reader);
  } catch (const EReadError& e) {
    if (reader.Failed()) throw;
    throw EReadError(Where(options, {}) + e.Message());
  }
  reader.Finish();
  return reader.Result();
}
}  // namespace

void ReadInto(const ObjectNode& node, TComponent& root, const ReadOptions& options) {
  Read([&](EntrySink& sink) { SendEntries(node, sink); }, &root, nullptr, options);
}

void ReadInto(ObjectNode&& node, TComponent& root, const ReadOptions& options) {
  Read([&](EntrySink& sink) { SendTaking(node, sink); }, &root, nullptr, options);
}

void ReadInto(const EntrySource& entries, TComponent& root, const ReadOptions& options) {
  Read(entries, &root, nullptr, options);
}

ReadResult ReadRoot(const ObjectNode& node, const ClassInfo& unregisteredAs, const ReadOptions& options) {
  return Read([&](EntrySink& sink) { SendEntries(node, sink); }, nullptr, &unregisteredAs, options);
}

ReadResult ReadRoot(ObjectNode&& node, const ClassInfo& unregisteredAs, const ReadOptions& options) {
  return Read([&](EntrySink& sink) { SendTaking(node, sink); }, nullptr, &unregisteredAs, options);
}

ReadResult ReadRoot(const EntrySource& entries, const ClassInfo& unregisteredAs, const ReadOptions& options) {
  return Read(entries, nullptr, &unregisteredAs, options);
}

}  // namespace stream
