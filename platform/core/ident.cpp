/*
 * Checks, compares and hashes identifiers byte by byte, folding only A to Z. Comparison and hash
 * must fold alike, or equal names would land in different places of a table.
 */
#include <letrix/core/ident.h>

#include <algorithm>
#include <cstdint>

namespace {
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool IsValidIdent(std::string_view name) {
  if (name.empty() || !IsAsciiLetter(name[0])) return false;
  return std::all_of(name.begin() + 1, name.end(), [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
}

bool SameIdentFolded(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal reads as many bytes of b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

size_t IdentHash::operator()(std::string_view name) const {
  // FNV-1a over the folded bytes.
  uint64_t hash = 0xCBF29CE484222325u;
  // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
  // change the hash.
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(AsciiLower(c))) * 0x100000001B3u;
  return static_cast<size_t>(hash);
}
