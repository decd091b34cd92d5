#include <letrix/core/component.h>

#include <letrix/core/component_names.h>
#include <letrix/core/erase_last.h>
#include <letrix/core/exceptions.h>
#include <letrix/core/quoted_name.h>

const ClassInfo& TComponent::StaticClass() {
  static const ClassInfo info(
      "TComponent", &TPersistent::StaticClass(), nullptr,
      {prop::Integer<TComponent>("Tag", &TComponent::Tag, &TComponent::SetTag, Stored::Default(0))});
  return info;
}

struct TComponent::Relations {
  std::vector<TComponent*> components;
  ComponentNames byName;
  std::vector<TComponent*> nested;  // those whose FParentComponent is this
};

TComponent::Relations& TComponent::Related() {
  if (!FRelations) FRelations = std::make_unique<Relations>();
  return *FRelations;
}

const std::vector<TComponent*>& TComponent::Components() const {
  static const std::vector<TComponent*> none;
  return FRelations ? FRelations->components : none;
}

// The owner will delete this component, so one that is given an owner must be allocated with new.
TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  FState |= csDestroying;
  if (FRelations) {
    // Forgotten at once rather than one by one as each goes: a dying owner
    // answers no lookups by name.
    FRelations->byName.Clear();
    // The last created goes first, as the platform frees them.
    while (!FRelations->components.empty()) delete FRelations->components.back();
    for (TComponent* nested : FRelations->nested) nested->FParentComponent = nullptr;
  }
  Unnest();
  if (FOwner != nullptr) FOwner->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name) {
  if (name == FName) return;
  if (!name.empty() && !IsValidIdent(name))
    throw EComponentError("« " + TerminalSafe(name) + " » n'est pas un nom de composant correct");
  if (FOwner != nullptr) {
    FOwner->FileUnder(name, *this);
  } else {
    FName = name;
  }
}

// Renames component, one of this one's, filing it under its new name; a
// name another has is refused before anything changes.
void TComponent::FileUnder(const std::string& name, TComponent& component) {
  auto& byName = Related().byName;
  if (!name.empty()) {
    const TComponent* holder = byName.Find(name);
    if (holder != nullptr && holder != &component) throw EComponentError("Un composant nommé " + name + " existe déjà");
  }
  if (!component.FName.empty()) byName.Erase(&component);
  component.FName = name;
  if (!name.empty()) byName.Insert(&component);
}

void TComponent::SetLoading(bool on) { FState = on ? (FState | csLoading) : (FState & ~csLoading); }

void TComponent::SetDesigning(bool on) {
  FState = on ? (FState | csDesigning) : (FState & ~csDesigning);
  for (TComponent* c : Components()) c->SetDesigning(on);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (!FRelations) return nullptr;
  return FRelations->byName.Find(name);
}

void TComponent::CheckNotNestedIn(const TComponent* parent) const {
  // Going through the virtual ParentComponent covers controls too. If B is nested in A, giving A
  // the parent B walks from B to A and throws; accepting it would make this walk endless.
  for (const TComponent* p = parent; p != nullptr; p = p->ParentComponent())
    if (p == this) throw EComponentError("Un contrôle ne peut pas être son propre parent : " + FName);
}

void TComponent::SetParentComponent(TComponent* parent) {
  if (parent == FParentComponent) return;
  CheckNotNestedIn(parent);
  Unnest();
  FParentComponent = parent;
  if (parent != nullptr) parent->Related().nested.push_back(this);
}

void TComponent::Unnest() {
  if (FParentComponent != nullptr) EraseLast(FParentComponent->Related().nested, this);
  FParentComponent = nullptr;
}

void TComponent::Loaded() { SetLoading(false); }

void TComponent::EventBound(const PropInfo&) {}

void TComponent::PropertyRead(const PropInfo&) {}

void TComponent::InsertComponent(TComponent* component) {
  if (!component->FName.empty() && FindComponent(component->FName) != nullptr)
    throw EComponentError("Un composant nommé " + component->FName + " existe déjà");
  Relations& related = Related();
  component->FOwner = this;
  related.components.push_back(component);
  if (!component->FName.empty()) related.byName.Insert(component);
  // A component made inside a design host is itself being designed.
  if (IsDesigning()) component->SetDesigning(true);
}

void TComponent::RemoveComponent(TComponent* component) {
  Relations& related = Related();
  EraseLast(related.components, component);
  if (!component->FName.empty() && (FState & csDestroying) == 0) related.byName.Erase(component);
  component->FOwner = nullptr;
}

void TComponent::ReserveComponents(size_t count) {
  Relations& related = Related();
  related.components.reserve(related.components.size() + count);
  related.byName.Reserve(count);
}
