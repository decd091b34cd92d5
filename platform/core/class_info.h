#pragma once
// Per-class information: name, base, factory and the published properties in
// declared order. One table serves reading, writing, the authoring tool and
// inspectors.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <letrix/core/name_index.h>
#include <letrix/core/object.h>
#include <letrix/core/property.h>

class TComponent;

// A property as a window description names it from a class: its own
// ("Left") or one of a sub-object's ("Font.Height"), with the sub-object
// properties that lead to it.
struct PropPath {
  std::string name;
  std::vector<const PropInfo*> steps;  // the sub-objects' properties, then the property
};

class ClassInfo {
 public:
  using Factory = std::function<TComponent*(TComponent* owner)>;

  ClassInfo(std::string name, const ClassInfo* parent, Factory factory, std::vector<PropInfo> properties,
            std::vector<MethodInfo> methods = {}, std::vector<FieldInfo> fields = {});

  const std::string& Name() const { return FName; }
  const ClassInfo* Parent() const { return FParent; }
  bool InheritsFrom(const ClassInfo& other) const;
  bool CanCreate() const { return static_cast<bool>(FFactory); }
  TComponent* Create(TComponent* owner) const;

  // All published properties, base classes first, in declared order.
  const std::vector<const PropInfo*>& Properties() const;
  // By name, ignoring ASCII case, as the stream's identifiers are.
  const PropInfo* FindProperty(std::string_view name) const;
  // By name, dotted through sub-objects of the classes their properties
  // declare, in one lookup; null for a name no such path spells.
  const PropPath* FindPath(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;
  const FieldInfo* FindField(std::string_view name) const;
  // The class of one of this class's own published fields, by class name.
  const ClassInfo* FindFieldClass(std::string_view className) const;

 private:
  std::string FName;
  const ClassInfo* FParent;
  Factory FFactory;
  std::vector<PropInfo> FOwnProperties;
  std::vector<MethodInfo> FMethods;
  std::vector<FieldInfo> FFields;
  mutable std::vector<const PropInfo*> FAllProperties;
  mutable NameIndex<PropInfo> FPropertyIndex;  // Properties() by name, made with them
  // Made on first use, as reading a window resolves every name it stores.
  mutable std::vector<PropPath> FPaths;
  mutable NameIndex<PropPath> FPathIndex;
  // Those of this class and its bases by name, made on first use: a window
  // read looks up a field for every component and a method for every handler.
  mutable NameIndex<MethodInfo> FMethodIndex;
  mutable NameIndex<FieldInfo> FFieldIndex;
};

// The classes that window descriptions may name, by class name.
class ClassRegistry {
 public:
  static void Register(const ClassInfo& cls);
  static const ClassInfo* Find(std::string_view name);
  // Every registered class, by name.
  static std::vector<const ClassInfo*> Classes();
};

template <typename T>
T* As(TObject* object) {
  if (object == nullptr) return nullptr;
  if (!object->InheritsFrom(T::StaticClass())) throw EInvalidCast();
  return static_cast<T*>(object);
}
