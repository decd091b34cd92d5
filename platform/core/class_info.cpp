#include <letrix/core/class_info.h>

#include <algorithm>
#include <map>

#include <letrix/core/component.h>
#include <letrix/core/ident.h>

ClassInfo::ClassInfo(std::string name, const ClassInfo* parent, Factory factory, std::vector<PropInfo> properties,
                     std::vector<MethodInfo> methods, std::vector<FieldInfo> fields)
    : FName(std::move(name)),
      FParent(parent),
      FFactory(std::move(factory)),
      FOwnProperties(std::move(properties)),
      FMethods(std::move(methods)),
      FFields(std::move(fields)) {}

// Compares addresses, not names, so a class must have just one ClassInfo. A class counts as
// inheriting from itself.
bool ClassInfo::InheritsFrom(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c != nullptr; c = c->FParent)
    if (c == &other) return true;
  return false;
}

TComponent* ClassInfo::Create(TComponent* owner) const {
  if (!FFactory) throw EClassNotFound(FName);
  return FFactory(owner);
}

const std::vector<const PropInfo*>& ClassInfo::Properties() const {
  // Class tables are built once and never change, so the flattened list is
  // made on first use and kept.
  if (FAllProperties.empty()) {
    // The parent builds its own flattened list first if need be, and this copies it. The pointers
    // lead into each class's FOwnProperties, so those vectors must stay unchanged afterwards.
    if (FParent != nullptr) FAllProperties = FParent->Properties();
    for (const auto& p : FOwnProperties) FAllProperties.push_back(&p);
  }
  return FAllProperties;
}

const PropInfo* ClassInfo::FindProperty(std::string_view name) const {
  if (!FPropertyIndex.Built()) FPropertyIndex.Build(Properties());
  return FPropertyIndex.Find(name);
}

namespace {
// Deep enough for any sub-object of a sub-object; a class table that nests
// further is still read, name by name.
constexpr size_t kMaxPathDepth = 4;

void AddPaths(std::vector<PropPath>& paths, const ClassInfo& cls, const PropPath& through) {
  for (const PropInfo* p : cls.Properties()) {
    PropPath path = through;
    if (!path.name.empty()) path.name += '.';
    path.name += p->name;
    path.steps.push_back(p);
    if (p->kind == PropKind::Object && p->objectClass != nullptr && path.steps.size() < kMaxPathDepth) AddPaths(paths, p->objectClass(), path);
    paths.push_back(std::move(path));
  }
}
}  // namespace

const PropPath* ClassInfo::FindPath(std::string_view name) const {
  if (!FPathIndex.Built()) {
    AddPaths(FPaths, *this, {});
    std::vector<const PropPath*> entries;
    entries.reserve(FPaths.size());
    for (const PropPath& path : FPaths) entries.push_back(&path);
    FPathIndex.Build(entries);
  }
  return FPathIndex.Find(name);
}

namespace {
// The entries of a class and then of its bases, so that a class's own
// entry wins over a base's of the same name.
template <class T>
std::vector<const T*> Along(const ClassInfo* cls, const std::vector<T>& (*entries)(const ClassInfo&)) {
  std::vector<const T*> all;
  for (const ClassInfo* c = cls; c != nullptr; c = c->Parent())
    for (const T& entry : entries(*c)) all.push_back(&entry);
  return all;
}
}  // namespace

const MethodInfo* ClassInfo::FindMethod(std::string_view name) const {
  if (!FMethodIndex.Built())
    FMethodIndex.Build(Along<MethodInfo>(
        this, [](const ClassInfo& c) -> const auto& { return c.FMethods; }));
  return FMethodIndex.Find(name);
}

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
  if (!FFieldIndex.Built())
    FFieldIndex.Build(Along<FieldInfo>(
        this, [](const ClassInfo& c) -> const auto& { return c.FFields; }));
  return FFieldIndex.Find(name);
}

const ClassInfo* ClassInfo::FindFieldClass(std::string_view className) const {
  for (const auto& f : FFields)
    if (SameIdent(f.fieldClass().Name(), className)) return &f.fieldClass();
  return nullptr;
}

namespace {
// Class names are matched ignoring ASCII case, as the stream's identifiers are.
struct IdentLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return AsciiLower(x) < AsciiLower(y); });
  }
};

std::map<std::string, const ClassInfo*, IdentLess>& Registry() {
  static std::map<std::string, const ClassInfo*, IdentLess> classes;
  return classes;
}
}  // namespace

// Only the address is kept, so cls must outlive its registration. Registering the same name again
// replaces the earlier entry.
void ClassRegistry::Register(const ClassInfo& cls) { Registry()[cls.Name()] = &cls; }

std::vector<const ClassInfo*> ClassRegistry::Classes() {
  std::vector<const ClassInfo*> classes;
  for (const auto& [name, cls] : Registry()) classes.push_back(cls);
  return classes;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) {
  const auto& classes = Registry();
  const auto it = classes.find(name);
  return it == classes.end() ? nullptr : it->second;
}
