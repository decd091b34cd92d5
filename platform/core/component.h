#pragma once
// TComponent: owner and name, owned components freed with their owner, and
// the component state whose loading and designing flags decide what a
// property change does.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <letrix/core/class_info.h>
#include <letrix/core/ident.h>
#include <letrix/core/kept_properties.h>
#include <letrix/core/object.h>

enum TComponentStateFlag : uint32_t { csLoading = 1u << 0, csDesigning = 1u << 1, csDestroying = 1u << 2 };
using TComponentState = uint32_t;

// How a component's entry was marked where it was read: "inherited" or
// "inline" rather than "object", and its child position, so that writing
// it again keeps them.
struct StreamEntry {
  uint8_t flags = 0;  // stream::ObjectFlags
  stream::Tag positionTag = stream::Tag::Null;
  int64_t position = 0;
  bool operator==(const StreamEntry&) const = default;
};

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

  const std::vector<TComponent*>& Components() const;
  // By name, ignoring ASCII case, in constant time.
  TComponent* FindComponent(std::string_view name) const;

  // The component this one's entry is nested in, in a window description;
  // null at the top. Controls answer with their parent; other components
  // remember the one they were read in, until it goes.
  virtual TComponent* ParentComponent() const { return FParentComponent; }
  // Refuses a parent nested in this component, or this component itself.
  virtual void SetParentComponent(TComponent* parent);
  const StreamEntry& Entry() const { return FEntry; }
  void SetEntry(const StreamEntry& entry) { FEntry = entry; }
  // What the designing state kept of the entry read (kept_properties.h);
  // null when the class's own writing gives it back.
  const KeptProperties* Kept() const { return FKept.get(); }
  KeptProperties* Kept() { return FKept.get(); }
  void SetKept(std::unique_ptr<KeptProperties> kept) { FKept = std::move(kept); }

  // The handlers set for the class's events, by slot (core/event_handlers.h).
  const EventHandler& Handler(EventSlot event) const { return FHandlers.Get(event); }
  void SetHandler(EventSlot event, EventHandler handler) { FHandlers.Set(event, std::move(handler)); }
  // The handler of event, made unset if none was set, for binding.
  EventHandler& HandlerSlot(EventSlot event) { return FHandlers.Slot(event); }

  // Called once the whole description this component was read from is read.
  virtual void Loaded();
  // Called by the reader once an event property has been bound to a handler.
  virtual void EventBound(const PropInfo& event);
  // Called by the reader in the designing state once one of this
  // component's own published properties (not a sub-object's) is read, for
  // classes whose writing depends on what was read.
  virtual void PropertyRead(const PropInfo& prop);

  // Takes ownership of component, or gives it up. A name already taken
  // among the owned components is refused.
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  // Makes room for count more owned components at once, as a reader that
  // knows how many follow does, rather than growing step by step.
  void ReserveComponents(size_t count);

 protected:
  // Throws when parent is this component or nested in it.
  void CheckNotNestedIn(const TComponent* parent) const;

 private:
  void Unnest();
  // Files component by name in place of its current one; refuses a name
  // another has.
  void FileUnder(const std::string& name, TComponent& component);
  // What this component owns and nests; most components own none, so it
  // is made for the first.
  struct Relations;
  Relations& Related();

  TComponent* FOwner = nullptr;
  std::string FName;
  int FTag = 0;
  TComponentState FState = 0;
  StreamEntry FEntry;
  std::unique_ptr<KeptProperties> FKept;
  EventHandlers FHandlers;
  std::unique_ptr<Relations> FRelations;
  TComponent* FParentComponent = nullptr;
};
