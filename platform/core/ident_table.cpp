/*
 * Scans the entries in order both ways: names must match exactly, case included, and the first
 * match wins.
 */
#include "ident_table.h"

std::optional<int64_t> IdentTable::ValueOf(std::string_view name) const {
  for (const auto& e : FEntries)
    if (e.name == name) return e.value;
  return std::nullopt;
}

std::optional<std::string_view> IdentTable::NameOf(int64_t value) const {
  for (const auto& e : FEntries)
    if (e.value == value) return e.name;
  return std::nullopt;
}
