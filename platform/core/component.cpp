#include "core/component.h"

#include <algorithm>
#include <cctype>

#include "core/exceptions.h"

const ClassInfo& TComponent::StaticClass() {
  static const ClassInfo info("TComponent", &TPersistent::StaticClass(), nullptr,
                              {prop::Integer<TComponent>("Tag", &TComponent::Tag, &TComponent::SetTag,
                                                         Stored::Default(0))});
  return info;
}

TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  FState |= csDestroying;
  // The last created goes first, as the platform frees them.
  while (!FComponents.empty()) delete FComponents.back();
  if (FOwner != nullptr) FOwner->RemoveComponent(this);
}

bool IsValidIdent(const std::string& name) {
  if (name.empty()) return false;
  const auto isStart = [](unsigned char c) { return std::isalpha(c) || c == '_'; };
  const auto isPart = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  if (!isStart(static_cast<unsigned char>(name[0]))) return false;
  return std::all_of(name.begin() + 1, name.end(), [&](char c) { return isPart(static_cast<unsigned char>(c)); });
}

namespace {
// Equal bytes are not folded: names of one window share long prefixes
// ("Letrix1", "Letrix2"), and each component is checked against the others.
bool SameIdent(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return x == y ||
                  std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

void TComponent::SetName(const std::string& name) {
  if (name == FName) return;
  if (!name.empty() && !IsValidIdent(name))
    throw EComponentError("« " + name + " » n'est pas un nom de composant correct");
  if (!name.empty() && FOwner != nullptr) {
    const TComponent* other = FOwner->FindComponent(name);
    if (other != nullptr && other != this)
      throw EComponentError("Un composant nommé " + name + " existe déjà");
  }
  FName = name;
}

void TComponent::SetLoading(bool on) { FState = on ? (FState | csLoading) : (FState & ~csLoading); }

void TComponent::SetDesigning(bool on) {
  FState = on ? (FState | csDesigning) : (FState & ~csDesigning);
  for (TComponent* c : FComponents) c->SetDesigning(on);
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* c : FComponents)
    if (SameIdent(c->Name(), name)) return c;
  return nullptr;
}

void TComponent::Loaded() { SetLoading(false); }

void TComponent::EventBound(const PropInfo&) {}

void TComponent::SetParentComponent(TComponent&) {}

void TComponent::InsertComponent(TComponent* component) {
  component->FOwner = this;
  FComponents.push_back(component);
  // A component made inside a design host is itself being designed.
  if (IsDesigning()) component->SetDesigning(true);
}

void TComponent::RemoveComponent(TComponent* component) {
  std::erase(FComponents, component);
  component->FOwner = nullptr;
}
