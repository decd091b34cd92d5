#pragma once
// A two-way table between identifiers and values, used for enumerations,
// sets, colours and cursors in both directions.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

struct IdentEntry {
  int64_t value;
  std::string_view name;
};

class IdentTable {
 public:
  constexpr IdentTable(std::string_view typeName, std::span<const IdentEntry> entries)
      : FTypeName(typeName), FEntries(entries) {}
  std::optional<int64_t> ValueOf(std::string_view name) const;
  std::optional<std::string_view> NameOf(int64_t value) const;
  std::string_view TypeName() const { return FTypeName; }
  std::span<const IdentEntry> Entries() const { return FEntries; }

 private:
  std::string_view FTypeName;
  std::span<const IdentEntry> FEntries;
};
