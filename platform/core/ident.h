#pragma once
// Component names: letters, digits and '_' of ASCII, starting with a letter
// or '_', compared without case in ASCII only. Never the C locale's rules,
// which Qt sets from the environment: a window must read the same wherever
// it is opened.
#include <cstddef>
#include <cstring>
#include <string_view>

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsValidIdent(std::string_view name);
bool SameIdentFolded(std::string_view a, std::string_view b);

// Inline, with the bytes compared as they are first: names are looked up on
// every property read, and a stream mostly spells them as the class does.
inline bool SameIdent(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  return std::memcmp(a.data(), b.data(), a.size()) == 0 || SameIdentFolded(a, b);
}

// For maps keyed by name: names equal under SameIdent hash alike.
struct IdentHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const;
};
struct IdentEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return SameIdent(a, b); }
};
