/*
 * Keeps component pointers in a hash table with linear probing, whose size is a power of two so
 * that a mask wraps the index. Insert makes room before it probes, and lookup and erase go through
 * the same probe. Names are read from the components themselves, so one must be erased before its
 * name changes and inserted again after.
 */
#include <letrix/core/component_names.h>

#include <bit>

#include <letrix/core/component.h>
#include <letrix/core/ident.h>

namespace {
size_t HomeOf(std::string_view name, size_t mask) { return IdentHash()(name) & mask; }
}  // namespace

size_t ComponentNames::Probe(std::string_view name) const {
  const size_t mask = FSlots.size() - 1;
  size_t i = HomeOf(name, mask);
  while (FSlots[i] != nullptr && !SameIdent(FSlots[i]->Name(), name)) i = (i + 1) & mask;
  return i;
}

// An empty table may have no slots at all, and the mask would then be meaningless.
TComponent* ComponentNames::Find(std::string_view name) const { return FCount == 0 ? nullptr : FSlots[Probe(name)]; }

void ComponentNames::Insert(TComponent* component) {
  Reserve(1);
  FSlots[Probe(component->Name())] = component;
  ++FCount;
}

void ComponentNames::Erase(const TComponent* component) {
  if (FCount == 0) return;
  size_t hole = Probe(component->Name());
  if (FSlots[hole] != component) return;
  // Those after the hole that could not go where they belong close it up,
  // so that every name stays reachable from its home without markers.
  const size_t mask = FSlots.size() - 1;
  for (size_t next = (hole + 1) & mask; FSlots[next] != nullptr; next = (next + 1) & mask) {
    const size_t home = HomeOf(FSlots[next]->Name(), mask);
    // Moves the entry if its home is no nearer than the hole, going backwards round the table.
    // With 8 slots, hole 6 and next 0, a home of 5 is 3 back against 2, so it moves; a home of 7
    // is 1 back and stays.
    if (((next - home) & mask) >= ((next - hole) & mask)) {
      FSlots[hole] = FSlots[next];
      hole = next;
    }
  }
  FSlots[hole] = nullptr;
  --FCount;
}

void ComponentNames::Clear() {
  FSlots.clear();
  FCount = 0;
}

void ComponentNames::Reserve(size_t count) {
  // Filled slots stay under half, so a probe always meets a null and ends. A first insert needs 2
  // and gets 4 slots; the second needs 4 and gets 8.
  const size_t needed = 2 * (FCount + count);
  if (needed >= FSlots.size()) Rebuild(std::bit_ceil(needed + 1));
}

void ComponentNames::Rebuild(size_t slots) {
  std::vector<TComponent*> old(slots, nullptr);
  old.swap(FSlots);
  for (TComponent* c : old)
    if (c != nullptr) FSlots[Probe(c->Name())] = c;
}
