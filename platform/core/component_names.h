#pragma once
// The components an owner holds, found by name ignoring ASCII case. Each
// takes one pointer in an open table, filed under its own name rather than
// a copy: a window may own a million components.
#include <cstddef>
#include <string_view>
#include <vector>

class TComponent;

class ComponentNames {
 public:
  TComponent* Find(std::string_view name) const;
  // component's name is not empty and no other has it.
  void Insert(TComponent* component);
  // Under the name component has now; nothing if it is not there.
  void Erase(const TComponent* component);
  void Clear();
  // Room for count more without growing on the way.
  void Reserve(size_t count);

 private:
  // The slot holding name, or the empty one where it would go.
  size_t Probe(std::string_view name) const;
  void Rebuild(size_t slots);

  std::vector<TComponent*> FSlots;  // empty slots are null; at most half are filled
  size_t FCount = 0;
};
