#include <letrix/core/component.h>

#include <letrix/core/erase_last.h>
#include <letrix/core/exceptions.h>
#include <letrix/core/quoted_name.h>

const ClassInfo& TComponent::StaticClass() {
  static const ClassInfo info(
      "TComponent", &TPersistent::StaticClass(), nullptr,
      {prop::Integer<TComponent>("Tag", &TComponent::Tag, &TComponent::SetTag, Stored::Default(0))});
  return info;
}

TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  FState |= csDestroying;
  // Forgotten at once rather than one by one as each goes: a dying owner
  // answers no lookups by name.
  FComponentsByName.clear();
  // The last created goes first, as the platform frees them.
  while (!FComponents.empty()) delete FComponents.back();
  for (TComponent* nested : FNested) nested->FParentComponent = nullptr;
  Unnest();
  if (FOwner != nullptr) FOwner->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name) {
  if (name == FName) return;
  if (!name.empty() && !IsValidIdent(name))
    throw EComponentError("« " + TerminalSafe(name) + " » n'est pas un nom de composant correct");
  if (FOwner != nullptr) FOwner->FileUnder(name, *this);
  FName = name;
}

// One lookup for a new name: a window read with many components names
// each of them once.
void TComponent::FileUnder(const std::string& name, TComponent& component) {
  if (!name.empty()) {
    const auto [it, added] = FComponentsByName.try_emplace(name, &component);
    if (it->second != &component) throw EComponentError("Un composant nommé " + name + " existe déjà");
    if (!added) return;  // the same name in other letter cases
  }
  if (!component.FName.empty()) FComponentsByName.erase(component.FName);
}

void TComponent::SetLoading(bool on) { FState = on ? (FState | csLoading) : (FState & ~csLoading); }

void TComponent::SetDesigning(bool on) {
  FState = on ? (FState | csDesigning) : (FState & ~csDesigning);
  for (TComponent* c : FComponents) c->SetDesigning(on);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  const auto it = FComponentsByName.find(name);
  return it == FComponentsByName.end() ? nullptr : it->second;
}

void TComponent::CheckNotNestedIn(const TComponent* parent) const {
  for (const TComponent* p = parent; p != nullptr; p = p->ParentComponent())
    if (p == this) throw EComponentError("Un contrôle ne peut pas être son propre parent : " + FName);
}

void TComponent::SetParentComponent(TComponent* parent) {
  if (parent == FParentComponent) return;
  CheckNotNestedIn(parent);
  Unnest();
  FParentComponent = parent;
  if (parent != nullptr) parent->FNested.push_back(this);
}

void TComponent::Unnest() {
  if (FParentComponent != nullptr) EraseLast(FParentComponent->FNested, this);
  FParentComponent = nullptr;
}

void TComponent::Loaded() { SetLoading(false); }

void TComponent::EventBound(const PropInfo&) {}

void TComponent::PropertyRead(const PropInfo&) {}

void TComponent::InsertComponent(TComponent* component) {
  if (!component->FName.empty() && FindComponent(component->FName) != nullptr)
    throw EComponentError("Un composant nommé " + component->FName + " existe déjà");
  component->FOwner = this;
  FComponents.push_back(component);
  if (!component->FName.empty()) FComponentsByName.emplace(component->FName, component);
  // A component made inside a design host is itself being designed.
  if (IsDesigning()) component->SetDesigning(true);
}

void TComponent::RemoveComponent(TComponent* component) {
  EraseLast(FComponents, component);
  if (!component->FName.empty() && (FState & csDestroying) == 0) {
    const auto it = FComponentsByName.find(component->FName);
    if (it != FComponentsByName.end() && it->second == component) FComponentsByName.erase(it);
  }
  component->FOwner = nullptr;
}

void TComponent::ReserveComponents(size_t count) {
  FComponents.reserve(FComponents.size() + count);
  FComponentsByName.reserve(FComponentsByName.size() + count);
}
