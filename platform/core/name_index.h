#pragma once
// Entries found by name among a set fixed once built, in about one
// comparison of words: reading a window looks up the class table of every
// property it stores.
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include <letrix/core/ident.h>

// T has a name member; names are matched ignoring ASCII case, as the
// stream's identifiers are, and of entries with the same name the first wins.
template <class T>
class NameIndex {
 public:
  bool Built() const { return !FSlots.empty(); }

  void Build(const std::vector<const T*>& entries) {
    // At most half full, so that a probe soon meets an empty slot.
    FSlots.assign(std::bit_ceil(2 * entries.size() + 1), Slot{});
    for (const T* entry : entries) {
      Slot& slot = FSlots[Probe(entry->name)];
      if (slot.entry == nullptr) slot = {Head(entry->name), entry->name, entry};
    }
  }

  const T* Find(std::string_view name) const { return FSlots[Probe(name)].entry; }

 private:
  struct Slot {
    uint64_t head = 0;  // Head(name)
    std::string_view name;
    const T* entry = nullptr;
  };

  // The first eight bytes folded to lower case, one to a byte: for most
  // names, which are no longer, the whole name, so that one comparison of
  // words and lengths finds it.
  static uint64_t Head(std::string_view name) {
    uint64_t head = 0;
    const size_t n = name.size() < 8 ? name.size() : 8;
    for (size_t i = 0; i < n; ++i) head |= uint64_t{static_cast<unsigned char>(AsciiLower(name[i]))} << (8 * i);
    return head;
  }

  static size_t Hash(uint64_t head, size_t size) {
    return static_cast<size_t>(((head ^ size) * 0x9E3779B97F4A7C15u) >> 32);
  }

  static bool Same(const Slot& slot, uint64_t head, std::string_view name) {
    return slot.head == head && slot.name.size() == name.size() &&
           (name.size() <= 8 || SameIdent(slot.name.substr(8), name.substr(8)));
  }

  // The slot holding name, or the empty one where it would go.
  size_t Probe(std::string_view name) const {
    const uint64_t head = Head(name);
    const size_t mask = FSlots.size() - 1;
    size_t i = Hash(head, name.size()) & mask;
    while (FSlots[i].entry != nullptr && !Same(FSlots[i], head, name)) i = (i + 1) & mask;
    return i;
  }

  std::vector<Slot> FSlots;
};
