#pragma once
// Entries found by name among a set fixed once built, in about one string
// comparison: reading a window looks up the class table of every property
// it stores.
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
      if (slot.entry == nullptr) slot = {entry->name, entry};
    }
  }

  const T* Find(std::string_view name) const { return FSlots[Probe(name)].entry; }

 private:
  struct Slot {
    std::string_view name;
    const T* entry = nullptr;
  };

  // From the length and three of the bytes: names are short and mostly
  // differ there, and a collision only costs one more probe.
  static size_t Hash(std::string_view name) {
    if (name.empty()) return 0;
    const auto byte = [&](size_t i) { return uint64_t{static_cast<unsigned char>(AsciiLower(name[i]))}; };
    const uint64_t key = name.size() | byte(0) << 8 | byte(name.size() / 2) << 16 | byte(name.size() - 1) << 24;
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15u) >> 32);
  }

  // The slot holding name, or the empty one where it would go.
  size_t Probe(std::string_view name) const {
    const size_t mask = FSlots.size() - 1;
    size_t i = Hash(name) & mask;
    while (FSlots[i].entry != nullptr && !SameIdent(FSlots[i].name, name)) i = (i + 1) & mask;
    return i;
  }

  std::vector<Slot> FSlots;
};
