#pragma once
// TComponent: owner and name, owned components freed with their owner, and
// the component state whose loading and designing flags decide what a
// property change does.
#include <cstdint>
#include <string>
#include <vector>

#include "core/class_info.h"
#include "core/object.h"

enum TComponentStateFlag : uint32_t { csLoading = 1u << 0, csDesigning = 1u << 1, csDestroying = 1u << 2 };
using TComponentState = uint32_t;

class TComponent : public TPersistent {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }

  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return FOwner; }
  const std::string& Name() const { return FName; }
  // Checks the identifier rules and uniqueness among the owner's components.
  void SetName(const std::string& name);
  int Tag() const { return FTag; }
  void SetTag(int tag) { FTag = tag; }

  bool IsLoading() const { return (FState & csLoading) != 0; }
  bool IsDesigning() const { return (FState & csDesigning) != 0; }
  void SetLoading(bool on);
  // Sets or clears the designing flag here and on every owned component.
  void SetDesigning(bool on);

  const std::vector<TComponent*>& Components() const { return FComponents; }
  TComponent* FindComponent(const std::string& name) const;

  // Called once the whole description this component was read from is read.
  virtual void Loaded();
  // Called by the reader once an event property has been bound to a handler.
  virtual void EventBound(const PropInfo& event);
  // The reader gives a child the component it is stored in; a control takes
  // a windowed one as its parent, other components keep no parent.
  virtual void SetParentComponent(TComponent& parent);

  // Takes ownership of component, or gives it up.
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

 private:
  TComponent* FOwner = nullptr;
  std::string FName;
  int FTag = 0;
  TComponentState FState = 0;
  std::vector<TComponent*> FComponents;
};

bool IsValidIdent(const std::string& name);
