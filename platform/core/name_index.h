#pragma once
// Entries found by name among a set fixed once built, in about one
// comparison of words: reading a window looks up the class table of every
// property it stores.
#include <bit>
#include <cstdint>
#include <cstring>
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
      if (slot.entry == nullptr) slot = {Head(entry->name), Tail(entry->name), entry->name, entry};
    }
  }

  const T* Find(std::string_view name) const { return FSlots[Probe(name)].entry; }

 private:
  struct Slot {
    uint64_t head = 0;  // Head(name)
    uint64_t tail = 0;  // Tail(name)
    std::string_view name;
    const T* entry = nullptr;
  };

  static uint64_t Load(const char* at, size_t bytes) {
    uint64_t word = 0;
    std::memcpy(&word, at, bytes);
    return word;
  }

  // Each byte of word in ASCII lower case, all eight at once.
  static uint64_t Fold(uint64_t word) {
    constexpr uint64_t kOnes = 0x0101010101010101u;
    const uint64_t low7 = word & (0x7F * kOnes);
    const uint64_t fromA = low7 + (0x80 - 'A') * kOnes;       // top bit set from 'A' up
    const uint64_t pastZ = low7 + (0x80 - 'Z' - 1) * kOnes;  // top bit set past 'Z'
    const uint64_t upper = (fromA ^ pastZ) & ~word & (0x80 * kOnes);
    return word | (upper >> 2);
  }

  // The first eight bytes folded, one to a byte (the rest zero): for most
  // names, which are no longer, the whole name. Shorter ones are read in two
  // overlapping halves rather than byte by byte.
  static uint64_t Head(std::string_view name) {
    const size_t n = name.size();
    const char* p = name.data();
    if (n >= 8) return Fold(Load(p, 8));
    if (n >= 4) return Fold(Load(p, 4) | Load(p + n - 4, 4) << (8 * (n - 4)));
    uint64_t head = 0;
    for (size_t i = 0; i < n; ++i) head |= uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    return Fold(head);
  }

  // The last eight bytes folded, for a name longer than eight: with the
  // head, the whole of a name of up to sixteen.
  static uint64_t Tail(std::string_view name) {
    return name.size() > 8 ? Fold(Load(name.data() + name.size() - 8, 8)) : 0;
  }

  static size_t Hash(uint64_t head, uint64_t tail, size_t size) {
    return static_cast<size_t>(((head ^ (tail >> 7) ^ size) * 0x9E3779B97F4A7C15u) >> 32);
  }

  static bool Same(const Slot& slot, uint64_t head, uint64_t tail, std::string_view name) {
    if (slot.head != head || slot.tail != tail || slot.name.size() != name.size()) return false;
    return name.size() <= 16 || SameIdent(slot.name.substr(8), name.substr(8));
  }

  // The slot holding name, or the empty one where it would go.
  size_t Probe(std::string_view name) const {
    const uint64_t head = Head(name);
    const uint64_t tail = Tail(name);
    const size_t mask = FSlots.size() - 1;
    size_t i = Hash(head, tail, name.size()) & mask;
    while (FSlots[i].entry != nullptr && !Same(FSlots[i], head, tail, name)) i = (i + 1) & mask;
    return i;
  }

  std::vector<Slot> FSlots;
};
